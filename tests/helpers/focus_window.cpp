// A plain window of another program that takes the keyboard focus and says on its output when
// it has it ("focused") and which keys reach it ("key <Qt key code>"). Run with
// QT_QPA_PLATFORM=wayland it is a native Wayland window.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRasterWindow>
#include <cstdio>

namespace {

class FocusWindow : public QRasterWindow {
  protected:
    void focusInEvent(QFocusEvent*) override { Say("focused"); }
    void focusOutEvent(QFocusEvent*) override { Say("unfocused"); }
    void keyPressEvent(QKeyEvent* event) override {
        Say(QByteArray("key ") + QByteArray::number(event->key()));
    }

  private:
    static void Say(const QByteArray& line) {
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    FocusWindow window;
    window.setTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("focus window"));
    window.resize(400, 300);
    window.show();
    window.requestActivate();
    return app.exec();
}
