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
    // Starts it and returns its first line ("grabbed", "refused", or "ready").
    QString start(const QStringList& arguments) {
        process.start(qEnvironmentVariable("PELLORIN_X11_CLIENT"), arguments);
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000)) return {};
        return QString::fromLatin1(process.readLine()).trimmed();
    }
    // Whether the grabbed combination was pressed since it started.
    bool pressed() {
        output += process.readAll();
        return output.contains("pressed");
    }
    QByteArray output;
    QProcess process;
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

// Gives the keyboard focus to the other client's window.
bool FocusOther() {
    // The newest window of that name: a client of an earlier, failed run may linger.
    const QStringList ids =
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                            QStringLiteral("^%1$").arg(kOtherTitle)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return !ids.isEmpty() && FocusWindow(ids.last());
}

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
            QVERIFY(FocusOther());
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
        QVERIFY(FocusOther());
        QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
        QVERIFY(Press(QStringLiteral("ctrl+shift+F9")));
        QVERIFY(Ping(p.window) && Ping(p.window));
        QVERIFY(!ProgramRun::isViewable(p.window));
        QVERIFY(p.run.running());
    }

    // One press is enough to bring back a window closed to the tray, round after round.
    void onePressBringsBackClosedWindows() {
        Program p;
        QVERIFY(p.start());
        OtherClient other;
        QCOMPARE(other.start({QStringLiteral("--title"), kOtherTitle}), QStringLiteral("ready"));
        QVERIFY(p.capture(QStringLiteral("ctrl+alt+a")));

        for (int round = 0; round < 5; ++round) {
            QVERIFY(ProgramRun::requestClose(p.window));
            QTRY_VERIFY_WITH_TIMEOUT(!ProgramRun::isViewable(p.window), kWait);
            QVERIFY(FocusOther());
            QVERIFY(Press(QStringLiteral("ctrl+alt+a")));
            QTRY_VERIFY2_WITH_TIMEOUT(ProgramRun::isViewable(p.window),
                                      qPrintable(QStringLiteral("round %1").arg(round)), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(p.normalState(), kWait);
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
        QVERIFY(FocusOther());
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
