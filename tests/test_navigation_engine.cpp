// Page navigation with the real web engine: each view really shows the page of its slot.
#include "pages/Navigation.h"
#include "platform/StatusBar.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 20000;
constexpr int kSetForums = 4; // forums 0 to 3 have pages; forum 4 is unset
} // namespace

class NavigationEngine : public QObject {
    Q_OBJECT
  private slots:
    void walkForwardBackAndHome() {
        testenv::LocalHttpServer server;
        QVERIFY(server.listening());
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        const QStringList forums = testenv::ServeForumPages(server, kSetForums);
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), forums);
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);

        f.Com控制按扭[8]->click(); // open forum: slot 0
        QVERIFY(!f.Frame1另加[0]->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Forum page 0"),
                                  kLoadMs);
        for (int k = 0; k < kSetForums - 1; ++k) {
            f.Comm下页[k]->click();
            QCOMPARE(f.stateBar->panelText(5), forums[k + 1]);
            QVERIFY(f.Frame1另加[k]->isHidden());
            QVERIFY(!f.Frame1另加[k + 1]->isHidden());
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[k + 1]),
                                      QStringLiteral("Forum page %1").arg(k + 1), kLoadMs);
        }
        // Back one slot: shown as loaded, not fetched again; forward again: fetched again.
        QCOMPARE(server.hits(QStringLiteral("/forum3")), 1);
        f.Comman上页[3]->click();
        QVERIFY(!f.Frame1另加[2]->isHidden());
        QCOMPARE(TitleOf(f.WebBrowser新加[2]), QStringLiteral("Forum page 2"));
        f.Comm下页[2]->click();
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/forum3")), 2, kLoadMs);
        QTRY_COMPARE_WITH_TIMEOUT(f.stateBar->panelText(1), QStringLiteral("下载完成"), kLoadMs);

        // Forum 4 is unset: the walk stops with the message.
        f.Comm下页[3]->click();
        QCOMPARE(engine.boxes.texts, QStringList{kSetAddressFirst});
        QVERIFY(!f.Frame1另加[3]->isHidden());
        QVERIFY(f.WebBrowser新加[4]->LocationURL().isEmpty());

        // Back through every slot to the start page, which is not reloaded.
        const int homeHits = server.hits(QStringLiteral("/home"));
        for (int k = 3; k >= 1; --k)
            f.Comman上页[k]->click();
        QCOMPARE(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Forum page 0"));
        f.Comman上页[0]->click();
        QVERIFY(!f.Frame1->isHidden());
        QCOMPARE(TitleOf(f.browser), QStringLiteral("Home page"));
        QCOMPARE(server.hits(QStringLiteral("/home")), homeHits);

        // Ctrl+H reloads the start page from the home entry.
        f.Text原始地址->setText(server.url(QStringLiteral("/forum1")));
        f.Command原始按扭->click();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Forum page 1"), kLoadMs);
        f.fileHome->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
    }

    void lastSlotLeadsBackToTheStartPage() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        server.servePage(QStringLiteral("/last"), QStringLiteral("Last forum"));
        QStringList forums;
        for (int i = 0; i < kPageSlots; ++i)
            forums << (i == 50 ? server.url(QStringLiteral("/last")) : QStringLiteral("http://"));
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), forums);
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        // Walk back from slot 50 to 49 (unset slots are entered backwards), then forward.
        f.Frame1->hide();
        f.Frame1另加[49]->show();
        f.Comm下页[49]->click();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[50]), QStringLiteral("Last forum"),
                                  kLoadMs);
        f.Comm下页[50]->click();
        QVERIFY(!f.Frame1->isHidden());
        for (QGroupBox* frame : f.Frame1另加)
            QVERIFY(frame->isHidden());
        QCOMPARE(TitleOf(f.browser), QStringLiteral("Home page"));
    }
};

PELLORIN_ENGINE_TEST_MAIN(NavigationEngine)
#include "test_navigation_engine.moc"
