// The real program on a display: a combination typed into the capture box becomes a
// global hotkey that brings the hidden window back while another client has the focus,
// until Esc in the capture box ends the watch; a combination another client holds does
// nothing for the program. Keys are typed through XTEST, so they meet the X server's grabs
// as real keys do.
#include "support/DesktopInput.h"
#include "support/ProgramRun.h"

#include <QDeadlineTimer>
#include <QtTest>

using namespace testenv;

namespace {

const QColor kCaptureBoxColour(192, 192, 255);
constexpr int kWait = 15000;

// Another X client, from tests/helpers/x11_test_client.
class OtherClient {
  public:
    ~OtherClient() {
        process.kill();
        process.waitForFinished(5000);
    }
    // Starts it, waits until it is ready and returns its first line ("grabbed", "refused",
    // or "ready") other than the one that names its window.
    QString start(const QStringList& arguments) {
        process.start(qEnvironmentVariable("PELLORIN_X11_CLIENT"), arguments);
        if (!process.waitForStarted(5000)) return {};
        QString first;
        for (QString line; line != QStringLiteral("ready");) {
            while (!process.canReadLine())
                if (!process.waitForReadyRead(5000)) return {};
            line = QString::fromLatin1(process.readLine()).trimmed();
            if (line.startsWith(QStringLiteral("window ")))
                window = line.mid(7);
            else if (first.isEmpty())
                first = line;
        }
        return first;
    }
    // Whether the grabbed combination was pressed since it started.
    bool pressed() {
        output += process.readAll();
        return output.contains("pressed");
    }
    QByteArray output;
    QProcess process;
    QString window; // when started with a title
};

const QString kOtherTitle = QStringLiteral("other client");

struct Program {
    ProgramRun run;
    QString window;

    // Starts on the toolbox panel, where the capture box is.
    bool start() {
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), true);
        if (!run.start()) return false;
        window = run.waitForMainWindow(60000);
        return !window.isEmpty();
    }
    // Clicks into the capture box and presses the combination there.
    bool capture(const QString& keys) const {
        QPoint box;
        QDeadlineTimer deadline(kWait);
        while ((box = FindColour(kCaptureBoxColour)).isNull() && !deadline.hasExpired())
            QTest::qWait(200);
        if (box.isNull()) return false;
        const bool typed =
            Xdotool({QStringLiteral("mousemove"), QString::number(box.x()),
                     QString::number(box.y()), QStringLiteral("click"), QStringLiteral("1")}) &&
            Xdotool({QStringLiteral("key"), keys});
        return typed && Ping(window); // the window has handled the key
    }
    bool hide() const {
        Xdotool({QStringLiteral("windowminimize"), window});
        return QTest::qWaitFor([this] { return !ProgramRun::isViewable(window); }, kWait);
    }
    bool normalState() const {
        const QString state = RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window,
                                                                QStringLiteral("_NET_WM_STATE")});
        return !state.contains(QStringLiteral("_NET_WM_STATE_HIDDEN"));
    }
};

bool Press(const QString& keys) {
    return Xdotool({QStringLiteral("key"), keys});
}

} // namespace

class DesktopBossKey : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_X11_CLIENT")); }

    void capturedCombinationsRestoreUntilEsc() {
        Program p;
        QVERIFY(p.start());
        OtherClient other;
        QCOMPARE(other.start({QStringLiteral("--title"), kOtherTitle}), QStringLiteral("ready"));

        // Two captures, one after the other: both stay registered and either restores.
        QVERIFY(p.capture(QStringLiteral("ctrl+alt+a")));
        QVERIFY(p.capture(QStringLiteral("ctrl+shift+F9")));
        const QRect shownAt = WindowGeometry(p.window);
        for (const QString& keys : {QStringLiteral("ctrl+alt+a"), QStringLiteral("ctrl+shift+F9"),
                                    QStringLiteral("ctrl+alt+a")}) {
            QVERIFY(p.hide());
            QVERIFY(FocusWindow(other.window));
            QVERIFY(Press(keys));
            QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(p.window), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(p.normalState(), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(p.window), shownAt, kWait);
            QVERIFY(ManagedByWindowManager(p.window));
        }

        // Esc in the capture box ends the watch: the combinations, still the program's, now
        // do nothing. Two pings: the program has handled the keys and turned its loop since.
        QVERIFY(p.capture(QStringLiteral("Escape")));
        QVERIFY(p.hide());
        QVERIFY(FocusWindow(other.window));
        QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
        QVERIFY(Press(QStringLiteral("ctrl+shift+F9")));
        QVERIFY(Ping(p.window) && Ping(p.window));
        QVERIFY(!ProgramRun::isViewable(p.window));
        QVERIFY(p.run.running());
    }

    // One press is enough whichever way the window went: closed to the tray, round after
    // round, or minimised while maximised (it comes back in its normal state, at the place
    // and size it had before it was maximised).
    void onePressBringsBackClosedAndMaximisedWindows() {
        Program p;
        QVERIFY(p.start());
        OtherClient other;
        QCOMPARE(other.start({QStringLiteral("--title"), kOtherTitle}), QStringLiteral("ready"));
        QVERIFY(p.capture(QStringLiteral("ctrl+alt+a")));
        const QRect shownAt = WindowGeometry(p.window);

        for (int round = 0; round < 5; ++round) {
            QVERIFY(ProgramRun::requestClose(p.window));
            QTRY_VERIFY_WITH_TIMEOUT(!ProgramRun::isViewable(p.window), kWait);
            QVERIFY(FocusWindow(other.window));
            QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
            QTRY_VERIFY2_WITH_TIMEOUT(ProgramRun::isViewable(p.window),
                                      qPrintable(QStringLiteral("round %1").arg(round)), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(p.normalState(), kWait);
        }

        for (int round = 0; round < 2; ++round) {
            QVERIFY(
                RunTool(QStringLiteral("wmctrl"),
                        {QStringLiteral("-i"), QStringLiteral("-r"), p.window, QStringLiteral("-b"),
                         QStringLiteral("add,maximized_vert,maximized_horz")})
                    .isEmpty());
            QTRY_VERIFY_WITH_TIMEOUT(WindowGeometry(p.window) != shownAt, kWait);
            QVERIFY(p.hide());
            QVERIFY(FocusWindow(other.window));
            QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
            QTRY_VERIFY2_WITH_TIMEOUT(ProgramRun::isViewable(p.window),
                                      qPrintable(QStringLiteral("round %1").arg(round)), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(p.normalState(), kWait);
            QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(p.window), shownAt, kWait);
        }
    }

    // Another client holds Ctrl+Alt+B (with the lock keys off) before the program captures
    // it. The capture is typed with Num Lock on, which that grab does not match, so the box
    // sees it; the program's registration is then refused and the keys never restore, while
    // a free combination captured after it does.
    void combinationHeldByAnotherClient() {
        OtherClient holder;
        QCOMPARE(
            holder.start({QStringLiteral("--title"), kOtherTitle, QStringLiteral("--grab-unlocked"),
                          QStringLiteral("b"), QStringLiteral("ctrl+alt")}),
            QStringLiteral("grabbed"));
        Program p;
        QVERIFY(p.start());

        QVERIFY(Press(QStringLiteral("Num_Lock")));
        const bool captured = p.capture(QStringLiteral("ctrl+alt+b"));
        QVERIFY(Press(QStringLiteral("Num_Lock")));
        QVERIFY(captured);
        QVERIFY(p.capture(QStringLiteral("ctrl+alt+a")));
        QVERIFY(p.hide());
        QVERIFY(FocusWindow(holder.window));
        QVERIFY(!holder.pressed());

        QVERIFY(Press(QStringLiteral("ctrl+alt+b")));
        QTRY_VERIFY_WITH_TIMEOUT(holder.pressed(), kWait); // the holder got the key
        QVERIFY(Ping(p.window));
        QVERIFY(!ProgramRun::isViewable(p.window));

        QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(p.window), kWait);
    }
};

QTEST_MAIN(DesktopBossKey)
#include "test_desktop_bosskey.moc"
