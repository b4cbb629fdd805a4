// Run as root, the program refuses to start, in a box and on its error output, both naming
// --no-sandbox: the web engine cannot start its sandbox for root. Started with that switch it
// runs and says on its error output that the sandbox is off. A test not run as root runs
// the program as root of a user namespace of its own. The box is answered with a real key,
// so the test runs alone: another test's window could take the focus and the key.
#include "platform/system/Sandbox.h"
#include "support/DesktopInput.h"
#include "support/ProgramRun.h"

#include <QtTest>

using testenv::ProgramRun;

namespace {
constexpr int kWait = 30000;

bool IsDialog(const QString& window) {
    return testenv::RunTool(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_WINDOW_TYPE")})
        .contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG"));
}

void RunAsRoot(ProgramRun& run) {
    if (!platform::RunsAsRoot())
        run.runThrough({QStringLiteral("unshare"), QStringLiteral("--map-root-user")});
}
} // namespace

class DesktopRootRefusal : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display"); }

    void rootWithoutTheSwitchIsRefused() {
        ProgramRun run;
        testenv::WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), false);
        RunAsRoot(run);
        QVERIFY(run.start({}, true));
        // The only window is the box; its OK ends the program.
        const QString box = run.waitForMainWindow(kWait);
        QVERIFY(!box.isEmpty());
        QVERIFY(IsDialog(box));
        // A key sent to the box itself would have its release sent to a window that is gone.
        QVERIFY(testenv::FocusWindow(box));
        QVERIFY(testenv::Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QVERIFY(run.process().waitForFinished(kWait));
        QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process().exitCode(), 1);
        const QString said = QString::fromLocal8Bit(run.errorOutput());
        QVERIFY2(said.contains(QLatin1String("root")) &&
                     said.contains(QLatin1String("--no-sandbox")),
                 qPrintable(said));
    }

    void rootWithTheSwitchRunsAndSaysSo() {
        ProgramRun run;
        testenv::WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), false);
        RunAsRoot(run);
        QVERIFY(run.start({QString::fromLatin1(platform::kNoSandboxSwitch)}, true));
        const QString window = run.waitForMainWindow(kWait);
        QVERIFY(!window.isEmpty());
        QVERIFY(!IsDialog(window)); // the main window
        QVERIFY(run.running());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += run.errorOutput()).contains("sandbox is off"), kWait);
    }
};

QTEST_MAIN(DesktopRootRefusal)
#include "test_desktop_root_refusal.moc"
