// The real program on a display with a window manager and a tray host: minimising or
// closing hides the window into the tray under the tip "Orvane"; a button release on the
// icon opens the tray menu, whose items bring the window back, open the forum settings or
// end the program; maximising and restoring leave the tray alone.
#include "settings/ForumListLayout.h"
#include "support/DesktopInput.h"
#include "support/ProgramRun.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QtTest>

using namespace testenv;

namespace {

const QColor kCaptureBoxColour(192, 192, 255); // painted only while the toolbox panel shows
constexpr int kWait = 15000;
constexpr int kTrayMenuItems = 3;

struct Program {
    ProgramRun run;
    QString window;

    bool start() {
        WriteLoopbackForumList(run.file(QStringLiteral("web.ini")), false);
        if (!run.start()) return false;
        window = run.waitForMainWindow(60000);
        return !window.isEmpty();
    }
    void minimise() const { Xdotool({QStringLiteral("windowminimize"), window}); }
};

// The program's icon once the tray host has placed it: found twice at the same place.
TrayIcon PlacedIcon(const QString& tip) {
    TrayIcon seen;
    QDeadlineTimer deadline(kWait);
    while (!deadline.hasExpired()) {
        const TrayIcon now = FindTrayIcon(tip);
        if (!now.id.isEmpty() && now.id == seen.id && now.centre == seen.centre) return now;
        seen = now;
        QTest::qWait(200);
    }
    return {};
}

void MoveMouseAway() {
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("5"), QStringLiteral("5")});
}

} // namespace

class DesktopTray : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        MoveMouseAway();
        QTRY_COMPARE_WITH_TIMEOUT(ProgramTrayIcons(), 0, kWait); // earlier runs are gone
    }

    void minimiseHidesIntoTray() {
        Program p;
        QVERIFY(p.start());
        QVERIFY(ManagedByWindowManager(p.window));

        p.minimise();
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRun::isViewable(p.window), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!FindTrayIcon(QStringLiteral("Orvane")).id.isEmpty(), kWait);
        QCOMPARE(ProgramTrayIcons(), 1);
        QCOMPARE(WindowsNamed(p.run.pid(), QStringLiteral("Orvane")).size(), 1);
        QVERIFY(!ManagedByWindowManager(p.window)); // no taskbar entry while hidden
        QVERIFY(p.run.running());
    }

    void releaseOnIconOpensMenu_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("left") << QStringLiteral("1");
        QTest::newRow("right") << QStringLiteral("3");
    }

    void releaseOnIconOpensMenu() {
        QFETCH(QString, button);
        Program p;
        QVERIFY(p.start());
        p.minimise();
        const TrayIcon icon = PlacedIcon(QStringLiteral("Orvane"));
        QVERIFY(!icon.id.isEmpty());
        const QStringList known{p.window, icon.id};

        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(icon.centre.x()),
                         QString::number(icon.centre.y()), QStringLiteral("mousedown"), button}));
        QVERIFY(Ping(p.window)); // a press alone opens nothing
        QVERIFY(PopupWindows(p.run.pid(), known).isEmpty());

        QVERIFY(Xdotool({QStringLiteral("mouseup"), button}));
        QTRY_COMPARE_WITH_TIMEOUT(PopupWindows(p.run.pid(), known).size(), 1, kWait);
        QVERIFY(!ProgramRun::isViewable(p.window));

        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(PopupWindows(p.run.pid(), known).isEmpty(), kWait);
    }

    // A double-click opens the menu through its releases: the second press closes the menu
    // the first release opened, the second release opens it again.
    void doubleClickOnIconOpensMenu() {
        Program p;
        QVERIFY(p.start());
        p.minimise();
        const TrayIcon icon = PlacedIcon(QStringLiteral("Orvane"));
        QVERIFY(!icon.id.isEmpty());
        const QStringList known{p.window, icon.id};

        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(icon.centre.x()),
                         QString::number(icon.centre.y()), QStringLiteral("click"),
                         QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("1")}));
        QVERIFY(Ping(p.window)); // every press and release has been handled
        QCOMPARE(PopupWindows(p.run.pid(), known).size(), 1);

        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(PopupWindows(p.run.pid(), known).isEmpty(), kWait);
    }

    void menuItem_data() {
        QTest::addColumn<int>("position"); // 1 显示窗口, 2 论坛热键设置, 3 退出程序
        QTest::newRow("显示窗口") << 1;
        QTest::newRow("论坛热键设置") << 2;
        QTest::newRow("退出程序") << 3;
    }

    void menuItem() {
        QFETCH(int, position);
        Program p;
        QVERIFY(p.start());
        const QRect shownAt = WindowGeometry(p.window);
        QVERIFY(FindColour(kCaptureBoxColour).isNull()); // starts on the start page

        p.minimise();
        const TrayIcon icon = PlacedIcon(QStringLiteral("Orvane"));
        QVERIFY(!icon.id.isEmpty());
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(icon.centre.x()),
                         QString::number(icon.centre.y()), QStringLiteral("click"),
                         QStringLiteral("1")}));
        QStringList menus;
        QVERIFY(QTest::qWaitFor(
            [&] {
                return (menus = PopupWindows(p.run.pid(), {p.window, icon.id})).size() == 1;
            },
            kWait));
        // The item is clicked where it is drawn: the menu opens at the pointer, so keys
        // would start from whichever item the pointer happened to be over.
        const QRect menu = WindowGeometry(menus.first());
        const int itemY = menu.top() + menu.height() * (2 * position - 1) / (2 * kTrayMenuItems);
        QVERIFY(Xdotool({QStringLiteral("mousemove"), QString::number(menu.center().x()),
                         QString::number(itemY)}));
        QVERIFY(Ping(menus.first())); // the menu has marked the item under the pointer
        QVERIFY(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        MoveMouseAway();

        if (position == 3) {
            QTRY_VERIFY_WITH_TIMEOUT(!p.run.running(), kWait);
            QCOMPARE(p.run.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(p.run.process().exitCode(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(ProgramTrayIcons(), 0, kWait);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(ProgramRun::isViewable(p.window), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(p.window), shownAt, kWait);
        QVERIFY(ManagedByWindowManager(p.window));
        QTRY_COMPARE_WITH_TIMEOUT(ProgramTrayIcons(), 0, kWait);
        const bool toolboxShown = position == 2;
        // Each look at the screen takes a screenshot, which is slow on a busy machine.
        QTRY_COMPARE_WITH_TIMEOUT(!FindColour(kCaptureBoxColour).isNull(), toolboxShown, 2 * kWait);
    }

    void closeBoxGoesToTray() {
        Program p;
        QVERIFY(p.start());
        const QString forumList = p.run.file(QStringLiteral("web.ini"));
        QCOMPARE(ReadFile(forumList).count("\r\n"), forumlist::kLines + 1);
        QVERIFY(!QFile::exists(p.run.file(QStringLiteral("wang.dat"))));

        QVERIFY(ProgramRun::requestClose(p.window));
        QTRY_VERIFY_WITH_TIMEOUT(!ProgramRun::isViewable(p.window), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!FindTrayIcon(QStringLiteral("Orvane")).id.isEmpty(), kWait);
        QVERIFY(FindTrayIcon(QStringLiteral("System Tray Example")).id.isEmpty());
        QCOMPARE(ProgramTrayIcons(), 1);
        QVERIFY(p.run.running());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p.run.file(QStringLiteral("wang.dat"))), kWait);
        const QByteArray saved = ReadFile(forumList);
        QCOMPARE(saved.count("\r\n"), forumlist::kLines);
        QVERIFY(saved.startsWith("Home\r\nhttp://127.0.0.1:9/\r\n"));
    }

    void maximiseAndRestoreAddNoIcon() {
        Program p;
        QVERIFY(p.start());
        const QRect normal = WindowGeometry(p.window);
        auto wmctrl = [&p](const char* change) {
            RunTool(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), p.window,
                                               QStringLiteral("-b"), QString::fromLatin1(change)});
        };

        // Once the program has handled the change, an icon it had made would exist.
        const auto noIcon = [&p] {
            return Ping(p.window) &&
                   WindowsNamed(p.run.pid(), QStringLiteral("Orvane")).isEmpty() &&
                   ProgramTrayIcons() == 0;
        };
        wmctrl("add,maximized_vert,maximized_horz");
        QTRY_VERIFY_WITH_TIMEOUT(WindowGeometry(p.window).width() > normal.width(), kWait);
        QVERIFY(noIcon());
        QVERIFY(ProgramRun::isViewable(p.window));

        wmctrl("remove,maximized_vert,maximized_horz");
        QTRY_COMPARE_WITH_TIMEOUT(WindowGeometry(p.window).size(), normal.size(), kWait);
        QVERIFY(noIcon());
        QVERIFY(ProgramRun::isViewable(p.window));
    }

    void cleanupTestCase() { MoveMouseAway(); }
};

QTEST_MAIN(DesktopTray)
#include "test_desktop_tray.moc"
