// Opening pages with the real web engine: open all loads the start page and all 51 slots
// behind the view; the address row loads typed addresses into the start page.
#include "form/Cells.h"
#include "platform/desktop/StatusBar.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWebEngineView>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 60000;
}

class OpeningEngine : public QObject {
    Q_OBJECT
  private slots:
    void openAllLoadsEveryPageBehindTheView() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        server.servePage(QStringLiteral("/other"), QStringLiteral("Other page"));
        const QStringList forums = testenv::ServeForumPages(server, kPageSlots);
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), forums);
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        // A typed address in the start page, then open all: the start page goes home.
        f.Text原始地址->setText(server.url(QStringLiteral("/other")));
        QTest::keyClick(f.Text原始地址, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Other page"), kLoadMs);

        f.Com控制按扭[kOpenAllButton]->click();
        for (int i = 0; i < kPageSlots; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[i]),
                                      QStringLiteral("Forum page %1").arg(i), kLoadMs);
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        QVERIFY(!f.Frame1->isHidden());
        for (QGroupBox* frame : f.Frame1另加)
            QVERIFY(frame->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(f.stateBar->panelText(kStatePanel), QStringLiteral("下载完成"),
                                  kLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(f.progressBar->isHidden(), kLoadMs);
        for (int i = 0; i < kPageSlots; ++i)
            QCOMPARE(server.hits(QStringLiteral("/forum%1").arg(i)), 1);
        // Pages behind the start page are hidden pages to the engine: they draw nothing, and
        // have no view to draw in; the page in front has the only one.
        const QList<QWebEngineView*> views = f.findChildren<QWebEngineView*>();
        QCOMPARE(views.size(), 1);
        QCOMPARE(views.front(), testenv::ViewOf(f.browser));
        for (int i : {0, 25, 50})
            QCOMPARE(testenv::RunScript(testenv::PageOf(f.WebBrowser新加[i]),
                                        QStringLiteral("document.visibilityState")),
                     QStringLiteral("hidden"));
        QCOMPARE(testenv::RunScript(testenv::ViewOf(f.browser),
                                    QStringLiteral("document.visibilityState")),
                 QStringLiteral("visible"));
    }

    void goButtonAndEnterLoadTheTypedAddress() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        server.servePage(QStringLiteral("/typed"), QStringLiteral("Typed page"));
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), {});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        f.Text原始地址->clear();
        QTest::keyClicks(f.Text原始地址, server.url(QStringLiteral("/typed")));
        QVERIFY(f.Command原始按扭->isEnabled());
        QTest::mouseClick(f.Command原始按扭, Qt::LeftButton);
        QVERIFY(!f.Command原始按扭->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Typed page"), kLoadMs);
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/typed")), 1, kLoadMs);
        QTest::keyClick(f.Text原始地址, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/typed")), 2, kLoadMs);
        QVERIFY(!f.Command原始按扭->isEnabled());
    }
};

PELLORIN_ENGINE_TEST_MAIN(OpeningEngine)
#include "test_opening_engine.moc"
