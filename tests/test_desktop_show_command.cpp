// The real program on the display: `Pellorin --show`, run by the same user, brings the
// running copy's hidden window back in its normal state and active, once per run, whichever
// way the window went; with no copy running, or only the socket a killed copy left, it says
// so on its error output and ends with a failure status. Anything else sent on the channel
// changes nothing.
#include "platform/system/ShowRequests.h"
#include "support/DesktopInput.h"
#include "support/ProgramRun.h"

#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testenv;

namespace {

constexpr int kWait = 20000;

struct Outcome {
    int exitCode = -1;
    QByteArray errors;
};

// Runs `Pellorin --show` as a user would, with the per-user folders of `running`.
Outcome Show(const ProgramRun& running) {
    ProgramRun command;
    command.shareHomeWith(running);
    Outcome outcome;
    if (!command.start(ProgramArguments() << QStringLiteral("--show"), true)) return outcome;
    QProcess& process = command.process();
    if (!process.waitForFinished(kWait)) return outcome;
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    outcome.errors = process.readAllStandardError();
    return outcome;
}

bool NormalState(const QString& window) {
    const QString state = RunTool(QStringLiteral("xprop"),
                                  {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    return !state.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
}

QString ActiveWindow() {
    return RunTool(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
}

// The ways the window goes out of sight.
enum Away { kClosed, kMinimised, kMinimisedWhileMaximised };

bool SendAway(const QString& window, int away) {
    if (away == kClosed) {
        if (!ProgramRun::requestClose(window)) return false;
    } else {
        if (away == kMinimisedWhileMaximised &&
            !RunTool(QStringLiteral("wmctrl"),
                     {QStringLiteral("-i"), QStringLiteral("-r"), window, QStringLiteral("-b"),
                      QStringLiteral("add,maximized_vert,maximized_horz")})
                 .isEmpty())
            return false;
        if (!Xdotool({QStringLiteral("windowminimize"), window})) return false;
    }
    return QTest::qWaitFor([&] { return !ProgramRun::isViewable(window); }, kWait);
}

// A connection to the running copy's channel that sends one raw packet.
bool SendRaw(const ProgramRun& running, const QByteArray& packet) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(running.userFolder("XDG_RUNTIME_DIR")));
    const QByteArray path = QFile::encodeName(platform::ShowChannelPath());
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const bool sent =
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, packet.constData(), std::size_t(packet.size()), MSG_NOSIGNAL) == packet.size();
    ::close(fd);
    return sent;
}

} // namespace

class DesktopShowCommand : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display");
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_X11_CLIENT"));
    }

    void noCopyRunning() {
        ProgramRun nobody;
        const Outcome none = Show(nobody);
        QVERIFY2(none.exitCode > 0, qPrintable(QStringLiteral("status %1: %2")
                                                   .arg(none.exitCode)
                                                   .arg(QString::fromLocal8Bit(none.errors))));
        QVERIFY2(none.errors.contains("--show"), none.errors.constData());

        // A copy killed while it ran leaves its socket; nobody answers there.
        ProgramRun killed;
        WriteLoopbackForumList(killed.file(QStringLiteral("web.ini")), false);
        QVERIFY(killed.start());
        QVERIFY(!killed.waitForMainWindow(60000).isEmpty());
        killed.process().kill();
        QVERIFY(killed.process().waitForFinished(kWait));
        const Outcome left = Show(killed);
        QCOMPARE(left.exitCode, none.exitCode);
        QCOMPARE(left.errors, none.errors);

        // The next copy takes the channel over.
        ProgramRun next;
        next.shareHomeWith(killed);
        WriteLoopbackForumList(next.file(QStringLiteral("web.ini")), false);
        QVERIFY(next.start());
        const QString window = next.waitForMainWindow(60000);
        QVERIFY(!window.isEmpty());
        QVERIFY(SendAway(window, kClosed));
        const Outcome shown = Show(next);
        QVERIFY2(shown.exitCode == 0, shown.errors.constData());
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(window), kWait);
    }

    void bringsTheHiddenWindowBack() {
        ProgramRun run;
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), false);
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow(60000);
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(window), kWait);
        // Where the window manager has put it, frame and all.
        QTRY_VERIFY_WITH_TIMEOUT(ManagedByWindowManager(window), kWait);
        QVERIFY(Ping(window));
        const QRect shownAt = WindowGeometry(window);

        const int ways[] = {kClosed, kMinimised, kClosed, kMinimisedWhileMaximised, kMinimised};
        for (int round = 0; round < int(std::size(ways)); ++round) {
            const QByteArray where = QByteArray("round ") + QByteArray::number(round);
            QVERIFY2(SendAway(window, ways[round]), where.constData());
            const Outcome shown = Show(run);
            QVERIFY2(shown.exitCode == 0, (where + ": " + shown.errors).constData());
            QVERIFY2(shown.errors.isEmpty(), shown.errors.constData());
            // The command ends once the copy has acted: the window is on its way back.
            QTRY_VERIFY2_WITH_TIMEOUT(ProgramRun::isViewable(window), where.constData(), kWait);
            QTRY_VERIFY2_WITH_TIMEOUT(NormalState(window), where.constData(), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(window), shownAt, kWait);
            QTRY_COMPARE_WITH_TIMEOUT(ActiveWindow(), window, kWait);
            QVERIFY(ManagedByWindowManager(window));
        }
    }

    void otherPacketsChangeNothing() {
        ProgramRun run;
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), false);
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow(60000);
        QVERIFY(!window.isEmpty());
        QVERIFY(SendAway(window, kClosed));

        const QByteArray request(platform::kShowRequest);
        for (const QByteArray& packet :
             {QByteArray("show"), request + '\n', request.chopped(1), QByteArray(2000, '\0')})
            QVERIFY(SendRaw(run, packet));
        // Two pings: the program has read what was sent and turned its loop since.
        QVERIFY(Ping(window) && Ping(window));
        QVERIFY(!ProgramRun::isViewable(window));
        QVERIFY(run.running());

        QCOMPARE(Show(run).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(window), kWait);
    }
};

QTEST_MAIN(DesktopShowCommand)
#include "test_desktop_show_command.moc"
