// The control button row and the menu bar: which command each button and item runs.
#include "app/Commands.h"
#include "form/Cells.h"
#include "support/FormFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testenv::FormFixture;
using testenv::ShownSlots;

namespace {
// Returns the first visible top-level widget with that object name, or null when there is none.
// Hidden windows are passed over, so a window that exists but was never shown does not count as
// found.
QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible()) return window;
    return nullptr;
}
} // namespace

// Each test builds its own FormFixture, so no form state carries over. A test puts the form in a
// known state, calls clearRecords() so that only the command under test is counted, runs it by
// click, menu action, key or direct call, and then compares the recorded navigations and calls
// with the expected ones.
class CommandsRow : public QObject {
    Q_OBJECT
  private slots:
    void rowShowsNineButtons() {
        FormFixture fx;
        Form主页& f = fx.form();
        // isVisible() is false for a child until its window is shown, so without this the list
        // would stay empty.
        f.show();
        QList<int> visible;
        for (int i = 0; i < int(f.Com控制按扭.size()); ++i)
            if (f.Com控制按扭[i]->isVisible()) visible.append(i);
        // Index 7 is missing on purpose: the expected row has a gap there, not just a shorter end.
        QCOMPARE(visible, (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
    }

    void setForumOpensTheToolboxOverThePage() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.Frame1->hide();
        f.Frame1另加[5]->show();
        f.Text原始地址->hide();
        fx.clearRecords();
        f.Com控制按扭[kSetForumButton]->click();
        // The form is never shown in this test, so the checks use isHidden(), which reports a
        // widget's own hidden flag; isVisible() would be false for every child.
        QVERIFY(!f.Frame1工具->isHidden());
        QVERIFY(f.Frame1->isHidden());
        QVERIFY(f.Combo1->isHidden());
        QCOMPARE(ShownSlots(f), QList<int>{5});
        QVERIFY(f.Text原始地址->isHidden()); // the address row keeps its visibility
        QVERIFY(fx.startBrowser()->navigations.isEmpty());
    }

    // "主页", "打开主页(&H)" and Ctrl+H give the same result.
    void homeFromButtonMenuAndShortcut_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("button") << 0;
        QTest::newRow("menu") << 1;
        QTest::newRow("Ctrl+H") << 2;
    }
    void homeFromButtonMenuAndShortcut() {
        QFETCH(int, way);
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        // The Ctrl+H row needs an active window, since Qt matches shortcuts against the active
        // one.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.Tex原主页[1]->setText(QStringLiteral("http://127.0.0.1:9/home"));
        // Every widget checked below starts in the opposite state, so the test cannot pass on the
        // form's defaults.
        f.Frame1->hide();
        f.Frame1另加[20]->show();
        f.Frame1工具->show();
        f.Combo1->hide();
        fx.clearRecords();
        if (way == 0)
            f.Com控制按扭[kHomeButton]->click();
        else if (way == 1)
            f.fileHome->trigger();
        else
            QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
        // Comparing the whole list also catches a second navigation, for example if one key press
        // ran the command twice.
        QCOMPARE(fx.startBrowser()->navigations,
                 QStringList{QStringLiteral("http://127.0.0.1:9/home")});
        QVERIFY(ShownSlots(f).isEmpty());
        QVERIFY(!f.Frame1->isHidden() && f.Frame1工具->isHidden() && !f.Combo1->isHidden());
        QCOMPARE(f.Text原始地址->text(), QStringLiteral("http://127.0.0.1:9/home"));
    }

    void shortcutsReachTheStartPage_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("call");
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << QStringLiteral("Refresh");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier)
                                << QStringLiteral("ExecWB 6 0");
    }
    void shortcutsReachTheStartPage() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, call);
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The start page is hidden and slot 3 is in front, yet the call must land on the start
        // browser and leave slot 3 without any.
        f.Frame1->hide();
        f.Frame1另加[3]->show();
        fx.clearRecords();
        QTest::keyClick(&f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fx.startBrowser()->calls, QStringList{call});
        QVERIFY(fx.slotBrowser(3)->calls.isEmpty());
    }

    void openAllAndOpenForumButtons() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.Text2[0]->setText(QStringLiteral("http://127.0.0.1:9/f0"));
        f.Text新加[0]->setText(QStringLiteral("http://127.0.0.1:9/f0"));
        fx.clearRecords();
        f.Com控制按扭[kOpenAllButton]->click();
        for (int i = 0; i < kPageSlots; ++i)
            QCOMPARE(fx.slotBrowser(i)->navigations.size(), 1);
        f.Com控制按扭[kOpenForumButton]->click();
        QCOMPARE(ShownSlots(f), QList<int>{0});
        // Slot 0 has one navigation from the open-all button and one from the open-forum button: 1
        // + 1 = 2.
        QCOMPARE(fx.slotBrowser(0)->navigations.size(), 2);
    }

    // The hidden close button takes the close path: the forum list is saved and the
    // window stays.
    void closePageButtonTakesTheClosePath() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        f.Text3[4]->setText(QStringLiteral("saved forum"));
        // QPointer turns null when its object is destroyed, so it can be tested safely even if the
        // close path deleted the form.
        const QPointer<Form主页> window(&f);
        // Index 10 is not among the buttons the row shows, so the handler is called directly. The
        // file is read right after it returns, so the save must be finished by then.
        Com控制按扭_Click(f, 10);
        QVERIFY(
            testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini"))).contains("saved forum"));
        QVERIFY(window); // hidden, not deleted
    }

    void indexOutsideTheRowDoesNothing() {
        FormFixture fx;
        Form主页& f = fx.form();
        fx.clearRecords();
        // 11 is one past the close button's index 10, and -1 is below the first; both must be
        // ignored without reaching into the button array.
        Com控制按扭_Click(f, 11);
        Com控制按扭_Click(f, -1);
        QVERIFY(fx.startBrowser()->navigations.isEmpty() && fx.startBrowser()->calls.isEmpty());
        QVERIFY(!f.Frame1->isHidden());
        QVERIFY(f.Frame1工具->isHidden());
    }

    void helpItemAndF1OpenTheHelpWindow() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F1);
        QWidget* help = TopLevel(QStringLiteral("h帮助"));
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("帮助"));
        QVERIFY(help->findChild<QLabel*>(QStringLiteral("Label1(0)")));
        QCOMPARE(help->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(),
                 QStringLiteral("正在进一步升级中"));
        // The window opened by F1 is still visible here, so the count of 1 below proves that the
        // menu item opens no second one.
        f.helpContent->trigger();
        int helpWindows = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            helpWindows += window->objectName() == QStringLiteral("h帮助") && window->isVisible();
        QCOMPARE(helpWindows, 1);
        help->close();
    }
};

// The tests create widgets, so they need the QApplication that this macro sets up.
QTEST_MAIN(CommandsRow)
#include "test_commands_row.moc"
