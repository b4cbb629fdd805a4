// The browser commands act on the start page browser from the buttons and the menus alike,
// whichever view is in front.
#include "form/Cells.h"
#include "support/FormFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

using testenv::FormFixture;

class BrowserCommands : public QObject {
    Q_OBJECT
  private slots:
    void commandsActOnTheStartPage_data() {
        QTest::addColumn<int>("button"); // -1: the menu item
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("call");
        const struct {
            int button;
            const char* item;
            const char* call;
        } rows[] = {
            {kRefreshButton, "refresh", "Refresh"}, {kForwardButton, "forward", "GoForward"},
            {kBackButton, "back", "GoBack"},        {kStopButton, "stop", "Stop"},
            {kPrintButton, "print", "ExecWB 6 0"},  {-1, "printView", "ExecWB 7 0"},
        };
        for (const auto& row : rows) {
            if (row.button >= 0)
                QTest::addRow("button %d", row.button)
                    << row.button << QString() << QString::fromLatin1(row.call);
            QTest::addRow("menu %s", row.item)
                << -1 << QString::fromLatin1(row.item) << QString::fromLatin1(row.call);
        }
    }
    void commandsActOnTheStartPage() {
        QFETCH(int, button);
        QFETCH(QString, menuItem);
        QFETCH(QString, call);
        FormFixture fx;
        Form主页& f = fx.form();
        f.Frame1->hide();
        f.Frame1另加[5]->show();
        fx.clearRecords();
        fx.startBrowser()->busy = true; // stop acts only on a busy browser
        if (button >= 0)
            f.Com控制按扭[button]->click();
        else
            f.findChild<QAction*>(menuItem)->trigger();
        QCOMPARE(fx.startBrowser()->calls, QStringList{call});
        for (int i = 0; i < kPageSlots; ++i)
            QVERIFY(fx.slotBrowser(i)->calls.isEmpty());
    }

    void stopWhileIdleDoesNothing() {
        FormFixture fx;
        Form主页& f = fx.form();
        fx.clearRecords();
        fx.startBrowser()->busy = false;
        f.Com控制按扭[kStopButton]->click();
        f.stop->trigger();
        QVERIFY(fx.startBrowser()->calls.isEmpty());
    }
};

QTEST_MAIN(BrowserCommands)
#include "test_browser_commands.moc"
