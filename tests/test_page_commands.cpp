// The find bar, the zoom and the browser's keys act on the page in front (the start page or
// the page slot on top) and on no other; none acts under the toolbox panel; a text box keeps
// its own keys; the designed items of the 查看 menu stay as they are.
#include "browser/FindBar.h"
#include "browser/PageCommands.h"
#include "form/Cells.h"
#include "platform/desktop/StatusBar.h"
#include "support/FormFixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

using testenv::FormFixture;
using testenv::RecordingBrowser;

namespace {

constexpr int kStartPage = -1;
constexpr int kNoPage = -2;

// Puts a page in front as the commands do; returns the slot in front, kStartPage or kNoPage.
enum class Front { StartPage, Slot7, Slot12OverStartPage, ToolboxOverSlot3 };
int PutInFront(Form主页& f, Front front) {
    switch (front) {
    case Front::StartPage:
        return kStartPage;
    case Front::Slot7:
        f.Frame1->hide();
        f.Frame1另加[7]->show();
        return 7;
    case Front::Slot12OverStartPage: // a forum picked by name leaves the start page shown
        f.Frame1另加[12]->show();
        return 12;
    case Front::ToolboxOverSlot3:
        f.Frame1->hide();
        f.Frame1另加[3]->show();
        f.Frame1工具->show();
        return kNoPage;
    }
    return kNoPage;
}

RecordingBrowser* BrowserOf(FormFixture& fx, int page) {
    if (page == kStartPage) return fx.startBrowser();
    return page >= 0 ? fx.slotBrowser(page) : nullptr;
}

// Every browser but `except` was told nothing.
bool OthersUntouched(FormFixture& fx, const RecordingBrowser* except) {
    if (fx.startBrowser() != except && !fx.startBrowser()->calls.isEmpty()) return false;
    for (int i = 0; i < kPageSlots; ++i)
        if (fx.slotBrowser(i) != except && !fx.slotBrowser(i)->calls.isEmpty()) return false;
    return true;
}

void AddFronts() {
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("call");
}

} // namespace

class PageCommands : public QObject {
    Q_OBJECT
  private slots:
    void viewMenuKeepsItsItemsThenAddsTheNewOnes() {
        FormFixture fx;
        QMenu* view = fx.form().menuBar()->findChild<QMenu*>(QStringLiteral("view"));
        QVERIFY(view);
        QStringList names, captions, shortcuts;
        for (QAction* item : view->actions()) {
            if (item->isSeparator()) continue;
            names << item->objectName();
            captions << item->text();
            shortcuts << item->shortcut().toString();
        }
        QCOMPARE(names, (QStringList{"forward", "back", "refresh", "stop", "findInPage", "findNext",
                                     "findPrevious", "zoomIn", "zoomOut", "zoomReset"}));
        QCOMPARE(captions.mid(0, 4), (QStringList{"前进(&F)", "后退(&B)", "刷新(&R)", "停止(&P)"}));
        QCOMPARE(shortcuts, (QStringList{"", "", "F5", "", "Ctrl+F", "F3", "Shift+F3", "Ctrl++",
                                         "Ctrl+-", "Ctrl+0"}));
        QCOMPARE(fx.form().zoomIn->shortcuts().value(1).toString(), QStringLiteral("Ctrl+="));
    }

    void keysActOnThePageInFront_data() {
        AddFronts();
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* call;
        } keys[] = {
            {"Alt+Left", Qt::Key_Left, Qt::AltModifier, "GoBack"},
            {"Alt+Right", Qt::Key_Right, Qt::AltModifier, "GoForward"},
            {"Esc", Qt::Key_Escape, Qt::NoModifier, "Stop"},
            {"Ctrl+plus", Qt::Key_Plus, Qt::ControlModifier, "Zoom In"},
            {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, "Zoom In"},
            {"Ctrl+minus", Qt::Key_Minus, Qt::ControlModifier, "Zoom Out"},
            {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, "Zoom Reset"},
            {"Ctrl+F with a text to find", Qt::Key_F, Qt::ControlModifier, "FindText kiwi forward"},
            {"F3", Qt::Key_F3, Qt::NoModifier, "FindText kiwi forward"},
            {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier, "FindText kiwi backward"},
        };
        const struct {
            const char* name;
            Front front;
        } fronts[] = {{"start page", Front::StartPage},
                      {"slot 7", Front::Slot7},
                      {"slot 12 over the start page", Front::Slot12OverStartPage},
                      {"toolbox over slot 3", Front::ToolboxOverSlot3}};
        for (const auto& front : fronts)
            for (const auto& key : keys)
                QTest::addRow("%s, %s", key.name, front.name)
                    << int(front.front) << int(key.key) << int(key.modifiers)
                    << QString::fromUtf8(key.call);
    }
    void keysActOnThePageInFront() {
        QFETCH(int, front);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, call);
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const int page = PutInFront(f, Front(front));
        // Every page loads, so Esc has something to stop wherever it is.
        fx.startBrowser()->busy = true;
        for (int i = 0; i < kPageSlots; ++i)
            fx.slotBrowser(i)->busy = true;
        emit fx.startBrowser()->DownloadBegin();
        QTRY_COMPARE(f.pageStop->isEnabled(), page != kNoPage);
        f.findText->setText(QStringLiteral("kiwi"));
        fx.clearRecords();

        QTest::keyClick(&f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        RecordingBrowser* inFront = BrowserOf(fx, page);
        if (inFront) QCOMPARE(inFront->calls, QStringList{call});
        QVERIFY(OthersUntouched(fx, inFront));
    }

    void menuItemsActOnThePageInFront_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("call");
        QTest::newRow("放大") << QStringLiteral("zoomIn") << QStringLiteral("Zoom In");
        QTest::newRow("缩小") << QStringLiteral("zoomOut") << QStringLiteral("Zoom Out");
        QTest::newRow("实际大小") << QStringLiteral("zoomReset") << QStringLiteral("Zoom Reset");
        QTest::newRow("查找下一个")
            << QStringLiteral("findNext") << QStringLiteral("FindText kiwi forward");
    }
    void menuItemsActOnThePageInFront() {
        QFETCH(QString, item);
        QFETCH(QString, call);
        FormFixture fx;
        Form主页& f = fx.form();
        PutInFront(f, Front::Slot7);
        f.findText->setText(QStringLiteral("kiwi"));
        f.findBar->show();
        fx.clearRecords();
        f.findChild<QAction*>(item)->trigger();
        QCOMPARE(fx.slotBrowser(7)->calls, QStringList{call});
        QVERIFY(OthersUntouched(fx, fx.slotBrowser(7)));
    }

    void textBoxKeepsItsKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << int(Qt::AltModifier);
        QTest::newRow("Alt+Right") << int(Qt::Key_Right) << int(Qt::AltModifier);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
    }
    void textBoxKeepsItsKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fx.startBrowser()->busy = true;
        emit fx.startBrowser()->DownloadBegin();
        QTRY_VERIFY(f.pageStop->isEnabled());
        for (QLineEdit* box : {f.Text原始地址, f.Combo1->lineEdit()}) {
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            box->setText(QStringLiteral("http://127.0.0.1:9/"));
            box->setCursorPosition(4);
            fx.clearRecords();
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY2(OthersUntouched(fx, nullptr), qPrintable(box->objectName()));
            QVERIFY(box->hasFocus());
        }
        // Keys that are no text box's stay the window's.
        QTest::keyClick(f.Text原始地址, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(fx.startBrowser()->calls, QStringList{QStringLiteral("Zoom In")});
    }

    void escStopsOnlyWhileThePageInFrontLoads() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        fx.clearRecords();
        QVERIFY(!f.pageStop->isEnabled()); // idle: Esc is the page's own key
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(OthersUntouched(fx, nullptr));

        fx.startBrowser()->busy = true;
        emit fx.startBrowser()->DownloadBegin();
        QVERIFY(f.pageStop->isEnabled());
        QTest::keyClick(&f, Qt::Key_Escape);
        QCOMPARE(fx.startBrowser()->calls, QStringList{QStringLiteral("Stop")});

        // A hidden page that loads does not give Esc to the page in front.
        fx.startBrowser()->busy = false;
        emit fx.startBrowser()->DownloadComplete();
        QVERIFY(!f.pageStop->isEnabled());
        fx.slotBrowser(4)->busy = true;
        emit fx.slotBrowser(4)->DownloadBegin();
        QVERIFY(!f.pageStop->isEnabled());
        // Brought to the front while it loads, it gets Esc.
        PutInFront(f, Front::Slot7);
        f.Frame1另加[7]->hide();
        f.Frame1另加[4]->show();
        QTRY_VERIFY(f.pageStop->isEnabled());
    }

    void findBarSearchesThePageInFront() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        PutInFront(f, Front::Slot7);
        RecordingBrowser* page = fx.slotBrowser(7);
        fx.clearRecords();

        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!f.findBar->isHidden());
        QTRY_VERIFY(f.findText->hasFocus());
        QTest::keyClicks(f.findText, QStringLiteral("ki"));
        QTest::keyClick(f.findText, Qt::Key_Return);
        QTest::keyClick(f.findText, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(page->calls, (QStringList{"FindText k forward", "FindText ki forward",
                                           "FindText ki forward", "FindText ki backward"}));
        QVERIFY(OthersUntouched(fx, page));

        // The outcome the page tells, and only that page's.
        emit page->FindTextFinished(3, 17);
        QCOMPARE(f.findResult->text(), QStringLiteral("第 3 个，共 17 个"));
        emit fx.startBrowser()->FindTextFinished(1, 2);
        QCOMPARE(f.findResult->text(), QStringLiteral("第 3 个，共 17 个"));
        emit page->FindTextFinished(0, 0);
        QCOMPARE(f.findResult->text(), QStringLiteral("无匹配"));

        // Esc in the box closes the bar and clears the page's highlight.
        page->calls.clear();
        QTest::keyClick(f.findText, Qt::Key_Escape);
        QVERIFY(f.findBar->isHidden());
        QCOMPARE(page->calls, QStringList{QStringLiteral("StopFinding")});
        QVERIFY(f.findResult->text().isEmpty());
    }

    void anotherPageInFrontClosesTheBar() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!f.findBar->isHidden());
        fx.clearRecords();
        PutInFront(f, Front::Slot7); // the start page goes behind slot 7
        QTRY_VERIFY(f.findBar->isHidden());
        QCOMPARE(fx.startBrowser()->calls, QStringList{QStringLiteral("StopFinding")});
        QVERIFY(OthersUntouched(fx, fx.startBrowser()));
    }

    void nothingToFindUnderTheToolbox() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        PutInFront(f, Front::ToolboxOverSlot3);
        QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.findBar->isHidden());
    }

    void zoomIsShownForAMoment() {
        FormFixture fx;
        Form主页& f = fx.form();
        f.stateBar->setPanelText(kStatePanel, QStringLiteral("下载完成"));
        emit fx.slotBrowser(2)->ZoomChange(125);
        QCOMPARE(f.stateBar->panelText(kStatePanel), QStringLiteral("缩放：125%"));
        emit fx.slotBrowser(2)->ZoomChange(150); // a second step within the moment
        QCOMPARE(f.stateBar->panelText(kStatePanel), QStringLiteral("缩放：150%"));
        QTRY_COMPARE_WITH_TIMEOUT(f.stateBar->panelText(kStatePanel), QStringLiteral("下载完成"),
                                  kZoomShownMs * 3);
        // A download that writes the panel meanwhile keeps its word.
        emit fx.slotBrowser(2)->ZoomChange(90);
        f.stateBar->setPanelText(kStatePanel, QStringLiteral("下载中....."));
        auto* moment = f.stateBar->findChild<QTimer*>(QStringLiteral("flash"));
        QVERIFY(moment && moment->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!moment->isActive(), kZoomShownMs * 3);
        QCOMPARE(f.stateBar->panelText(kStatePanel), QStringLiteral("下载中....."));
    }
};

QTEST_MAIN(PageCommands)
#include "test_page_commands.moc"
