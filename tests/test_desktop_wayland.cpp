// The boss key and the show command on a real Wayland compositor: KWin's virtual session with
// XWayland (scripts/wayland-session.sh), on a D-Bus session bus of its own that starts the
// desktop portal and its KDE backend. The program runs there as it does by default, through
// XWayland; a native Wayland window of another program holds the keyboard focus. The boss key
// is pressed as a real key through the compositor (KWin's fake-input protocol): each press
// reaches the program through the portal's Activated signal, which the test watches on the
// bus, and brings the hidden window back viewable and active, once per press, round after
// round. `Pellorin --show` does the same, also with the program forced onto Wayland itself.
#include "support/DesktopInput.h"
#include "support/ProgramRun.h"

#include <QApplication>
#include <QtTest>

using namespace testenv;

namespace {

constexpr int kWait = 30000;
const QColor kCaptureBoxColour(192, 192, 255);

// The session's variables, as wayland-session.sh prints them ("export NAME='value'").
bool StartSession(const QString& state) {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_WAYLAND_STATE"), state);
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(qEnvironmentVariable("PELLORIN_SOURCE_DIR") +
                     QStringLiteral("/scripts/wayland-session.sh"),
                 {QStringLiteral("start")});
    if (!script.waitForFinished(120000) || script.exitCode() != 0) return false;
    static const QRegularExpression line(QStringLiteral("^export (\\w+)='?([^']*)'?$"));
    for (const QString& text : QString::fromLocal8Bit(script.readAllStandardOutput()).split('\n')) {
        const auto match = line.match(text.trimmed());
        if (match.hasMatch())
            qputenv(qPrintable(match.captured(1)), match.captured(2).toLocal8Bit());
    }
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void StopSession(const QString& state) {
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLORIN_WAYLAND_STATE"), state);
    script.setProcessEnvironment(env);
    script.start(qEnvironmentVariable("PELLORIN_SOURCE_DIR") +
                     QStringLiteral("/scripts/wayland-session.sh"),
                 {QStringLiteral("stop")});
    script.waitForFinished(30000);
}

// A program's output read line by line as it comes.
class Lines {
  public:
    explicit Lines(QProcess& process) : process_(process) {}
    // How many lines so far contain `text`.
    int count(const QString& text) {
        text_ += QString::fromLocal8Bit(process_.readAllStandardOutput());
        return int(text_.count(text));
    }
    QString all() {
        count({});
        return text_;
    }

  private:
    QProcess& process_;
    QString text_;
};

// A native Wayland window of another program, which takes the keyboard focus.
struct FocusHolder {
    QProcess process;
    Lines output{process};
    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(qEnvironmentVariable("PELLORIN_FOCUS_WINDOW"),
                      {QStringLiteral("wayland window")});
        return process.waitForStarted() && QTest::qWaitFor([this] { return focused(); }, kWait);
    }
    // Whether it has the keyboard focus now, as its last focus line says.
    bool focused() {
        const QStringList lines = output.all().split(QLatin1Char('\n'));
        for (auto line = lines.crbegin(); line != lines.crend(); ++line)
            if (*line == QLatin1String("focused") || *line == QLatin1String("unfocused"))
                return *line == QLatin1String("focused");
        return false;
    }
    ~FocusHolder() {
        process.kill();
        process.waitForFinished();
    }
};

// The portal's signals on the session bus, as dbus-monitor shows them.
struct PortalSignals {
    QProcess process;
    Lines output{process};
    bool start() {
        process.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--session"),
                       QStringLiteral("type='signal',interface='org.freedesktop.portal."
                                      "GlobalShortcuts',member='Activated'"),
                       QStringLiteral("type='signal',interface='org.freedesktop.portal.Request',"
                                      "member='Response'")});
        // dbus-monitor names itself first: from then on it sees every signal.
        return process.waitForStarted() &&
               QTest::qWaitFor(
                   [this] {
                       return output.count(QStringLiteral("NameLost")) > 0 ||
                              output.count(QStringLiteral("signal")) > 0;
                   },
                   kWait);
    }
    int activations() { return output.count(QStringLiteral("member=Activated")); }
    bool bound() { return output.count(QStringLiteral("trigger_description")) > 0; }
    ~PortalSignals() {
        process.kill();
        process.waitForFinished();
    }
};

bool PressThroughCompositor(const QStringList& keys) {
    QProcess press;
    press.setProcessChannelMode(QProcess::ForwardedChannels);
    press.start(qEnvironmentVariable("PELLORIN_FAKE_KEYS"), keys);
    return press.waitForFinished(kWait) && press.exitCode() == 0;
}

QString ActiveWindow() {
    return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
}

int Show(const ProgramRun& running) {
    ProgramRun command;
    command.shareHomeWith(running);
    if (!command.start(ProgramArguments() << QStringLiteral("--show"))) return -1;
    return command.process().waitForFinished(kWait) ? command.process().exitCode() : -1;
}

} // namespace

class DesktopWayland : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_FOCUS_WINDOW"));
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_FAKE_KEYS"));
        QVERIFY(focus_.start());
        QVERIFY(signals_.start());
    }

    void bossKeyThroughThePortal() {
        ProgramRun run;
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), true);
        QVERIFY(run.start(ProgramArguments(), true));
        const QString window = run.waitForMainWindow(60000);
        QVERIFY2(!window.isEmpty(), "no window of the program on the X display: not on XWayland");
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(window), kWait);

        // The capture box takes the focus from a click on the X display (KWin's virtual
        // session moves no pointer for fake input); the keys come through the compositor.
        QPoint box;
        QTRY_VERIFY_WITH_TIMEOUT(!(box = FindColour(kCaptureBoxColour, window)).isNull(), kWait);
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(box.x()),
                         QString::number(box.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), window, kWait);
        QVERIFY(PressThroughCompositor(
            {QStringLiteral("ctrl"), QStringLiteral("alt"), QStringLiteral("b")}));
        QTRY_VERIFY2_WITH_TIMEOUT(
            signals_.bound(),
            qPrintable(signals_.output.all() +
                       (run.running() ? QStringLiteral("\nthe program runs; it said:\n")
                                      : QStringLiteral("\nthe program has ended (%1); it said:\n")
                                            .arg(run.process().exitStatus() == QProcess::CrashExit
                                                     ? QStringLiteral("crashed")
                                                     : QStringLiteral("exit code %1")
                                                           .arg(run.process().exitCode()))) +
                       QString::fromLocal8Bit(run.errorOutput())),
            kWait);
        QCOMPARE(signals_.activations(), 0);

        const QRect shownAt = WindowGeometry(window);
        for (int round = 1; round <= 5; ++round) {
            const QByteArray where = "round " + QByteArray::number(round);
            QVERIFY(ProgramRun::requestClose(window));
            QTRY_VERIFY2_WITH_TIMEOUT(!ProgramRun::isViewable(window), where, kWait);
            // With the program's window gone the compositor gives the Wayland window the focus.
            QTRY_VERIFY2_WITH_TIMEOUT(focus_.focused(), where, kWait);

            QVERIFY(PressThroughCompositor(
                {QStringLiteral("ctrl"), QStringLiteral("alt"), QStringLiteral("b")}));
            QTRY_COMPARE_WITH_TIMEOUT(signals_.activations(), round, kWait);
            QTRY_VERIFY2_WITH_TIMEOUT(ProgramRun::isViewable(window), where, kWait);
            QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), window, kWait);
            QTRY_VERIFY2_WITH_TIMEOUT(!focus_.focused(), where, kWait);
            QCOMPARE(WindowGeometry(window), shownAt);
        }
        qInfo("path taken: the portal's Activated signal, %d presses, %d activations", 5,
              signals_.activations());

        // The show command, from the same session.
        QVERIFY(ProgramRun::requestClose(window));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRun::isViewable(window), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(focus_.focused(), kWait);
        QCOMPARE(Show(run), 0);
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(window), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), window, kWait);
    }

    // Forced onto Wayland itself the program has no X window; the compositor's focus tells
    // where its window is. Closing minimises it (no tray host in this session), and Wayland
    // lets no program bring a minimised window back by itself: the show command must map it
    // anew, in front, round after round. Alt and F4 come at once: the activation Qt asks for
    // when the Alt moves the focus to the menu bar may be unanswered when the close comes
    // (under load it was, now and then, and brought the minimised window straight back).
    void forcedOntoWaylandComesBackWhenAsked() {
        // The focus is back with the Wayland window before the program starts, so that its
        // loss says the program's window came.
        QTRY_VERIFY_WITH_TIMEOUT(focus_.focused(), kWait);
        ProgramRun run;
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), true);
        QVERIFY(run.start(
            ProgramArguments() << QStringLiteral("-platform") << QStringLiteral("wayland"), true));
        // The program listens for the show command before it shows its window: only a loss
        // of the focus from then on says the window came (the end of the test before may
        // still move the focus about).
        const QString showChannel =
            run.userFolder("XDG_RUNTIME_DIR") + QStringLiteral("/Pellorin.socket");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(showChannel), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!focus_.focused(), kWait);
        for (int round = 1; round <= 3; ++round) {
            const QByteArray where = "round " + QByteArray::number(round);
            QVERIFY(PressThroughCompositor({QStringLiteral("alt"), QStringLiteral("f4")}));
            QTRY_VERIFY2_WITH_TIMEOUT(focus_.focused(), where, kWait);
            QVERIFY2(run.running(), run.errorOutput().constData());
            QCOMPARE(Show(run), 0);
            QTRY_VERIFY2_WITH_TIMEOUT(!focus_.focused(), where, kWait);
        }
        QVERIFY2(run.running(), run.errorOutput().constData());
    }

  private:
    FocusHolder focus_;
    PortalSignals signals_;
};

// The session starts before the test's own application object. The test reads the X display
// through Xlib and the X tools only; its application stays off the display (offscreen): Qt
// 6.8's X11 plugin crashed in the test process on the input-device changes XWayland reports
// after an XTEST click (QXcbConnection::populateTouchDevices, a null seat).
int main(int argc, char** argv) {
    QTemporaryDir state;
    if (!state.isValid() || !StartSession(state.path())) {
        std::fprintf(stderr, "KWin's virtual Wayland session did not start\n");
        return 1;
    }
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform", offscreen[] = "offscreen";
    arguments.insert(arguments.begin() + 1, {platform, offscreen});
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    int result = 1;
    {
        QApplication app(count, arguments.data());
        DesktopWayland test;
        result = QTest::qExec(&test, count, arguments.data());
    }
    StopSession(state.path());
    return result;
}

#include "test_desktop_wayland.moc"
