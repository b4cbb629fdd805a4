#include "app/MainForm.h"
#include "platform/WebEngineSetup.h"

#include <QApplication>
#include <memory>

int main(int argc, char* argv[]) {
    platform::PrepareWebEngine();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellorin"));
    // Closing the window hides it; only the exit commands end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        auto form = std::make_unique<Form主页>();
        // A second copy whose user answered No ends here, before it shows anything.
        if (form->Form_Load()) {
            form->show();
            code = QApplication::exec();
        }
    }
    platform::ReleaseWebProfile();
    return code;
}
