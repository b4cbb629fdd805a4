// The browser control on the real web engine: its load signals become the download events,
// failures show the engine's error page, odd addresses load a blank page, and the commands
// act on the start page. Hidden controls get their pages in later turns of the event loop, or
// for the blank page only once they are shown; only a control in sight has a view.
#include "form/Cells.h"
#include "platform/desktop/StatusBar.h"
#include "platform/web/QtWebBrowser.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 20000;

// A port on 127.0.0.1 where nothing listens.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
} // namespace

class BrowserEngine : public QObject {
    Q_OBJECT
  private slots:
    void loadRaisesBeginProgressAndComplete() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/page"), QStringLiteral("A page"));
        platform::QtWebBrowser browser;
        QSignalSpy begin(&browser, &platform::IWebBrowser2::DownloadBegin);
        QSignalSpy progress(&browser, &platform::IWebBrowser2::ProgressChange);
        QSignalSpy complete(&browser, &platform::IWebBrowser2::DownloadComplete);
        QVERIFY(!browser.hasPage()); // no engine page until the first navigation
        browser.Navigate(server.url(QStringLiteral("/page")));
        QVERIFY(complete.wait(kLoadMs));
        QCOMPARE(begin.size(), 1);
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.constLast(), (QList<QVariant>{100, 100}));
        QCOMPARE(TitleOf(&browser), QStringLiteral("A page"));
        QCOMPARE(browser.LocationURL(), server.url(QStringLiteral("/page")));
        QVERIFY(!browser.Busy());
    }

    void hiddenControlsGetTheirPagesOneTurnAtATime() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/page"), QStringLiteral("A page"));
        QWidget window; // shown, with hidden controls in it, as the forum pages are
        std::vector<platform::QtWebBrowser*> hidden;
        for (int i = 0; i < 3; ++i) {
            hidden.push_back(new platform::QtWebBrowser(&window));
            hidden.back()->hide();
        }
        auto* shown = new platform::QtWebBrowser(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString page = server.url(QStringLiteral("/page"));
        for (auto* browser : hidden)
            browser->Navigate(page);
        shown->Navigate(page);
        // The navigation is under way for every caller, but only the control in sight has
        // its page yet.
        QVERIFY(shown->hasView());
        for (auto* browser : hidden) {
            QVERIFY(!browser->hasPage());
            QVERIFY(browser->Busy());
            QCOMPARE(browser->LocationURL(), page);
        }
        for (auto* browser : hidden)
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(browser), QStringLiteral("A page"), kLoadMs);
        QCOMPARE(server.hits(QStringLiteral("/page")), 4);

        // A control turned to before its turn, or stopped, gets its page at once; only the
        // one in sight gets a view.
        auto* turnedTo = new platform::QtWebBrowser(&window);
        turnedTo->hide();
        auto* stopped = new platform::QtWebBrowser(&window);
        stopped->hide();
        turnedTo->Navigate(page);
        stopped->Navigate(page);
        turnedTo->show();
        stopped->Stop();
        QVERIFY(turnedTo->hasView());
        QVERIFY(stopped->hasPage());
        QVERIFY(!stopped->hasView());
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(turnedTo), QStringLiteral("A page"), kLoadMs);

        // An unset forum behind the window gets no page until it is shown, then a blank one.
        auto* unset = new platform::QtWebBrowser(&window);
        unset->hide();
        unset->Navigate(QStringLiteral("http://"));
        // Hidden controls get their pages one per event-loop turn, in order: once a control
        // queued after this one has its page, this one has had its chance.
        auto* queuedAfter = new platform::QtWebBrowser(&window);
        queuedAfter->hide();
        queuedAfter->Navigate(page);
        QTRY_VERIFY_WITH_TIMEOUT(queuedAfter->hasPage(), kLoadMs);
        QVERIFY(!unset->hasPage());
        QVERIFY(!unset->Busy());
        QCOMPARE(unset->LocationURL(), QStringLiteral("about:blank"));
        QSignalSpy complete(unset, &platform::IWebBrowser2::DownloadComplete);
        unset->show();
        QVERIFY(unset->hasView());
        QVERIFY(complete.wait(kLoadMs));
        QCOMPARE(testenv::ViewOf(unset)->url(), QUrl(QStringLiteral("about:blank")));
    }

    void failedLoadShowsTheEnginesErrorPage() {
        platform::QtWebBrowser browser;
        QSignalSpy complete(&browser, &platform::IWebBrowser2::DownloadComplete);
        browser.Navigate(QStringLiteral("http://127.0.0.1:%1/").arg(ClosedPort()));
        QVERIFY(complete.wait(kLoadMs));
        QTRY_VERIFY_WITH_TIMEOUT(
            testenv::RunScript(browser.view(), QStringLiteral("document.body.innerText"))
                .contains(QStringLiteral("ERR_CONNECTION_REFUSED")),
            kLoadMs);
    }

    // Addresses that name no loadable page give a blank page, never a crash or a stale page.
    void oddAddressesGiveABlankPage_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("about: blank") << QStringLiteral("about: blank");
        QTest::newRow("unset marker") << QStringLiteral("http://");
        QTest::newRow("upper case marker") << QStringLiteral("HTTP://");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }
    void oddAddressesGiveABlankPage() {
        QFETCH(QString, address);
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/page"), QStringLiteral("Earlier page"), "Earlier");
        platform::QtWebBrowser browser;
        QSignalSpy complete(&browser, &platform::IWebBrowser2::DownloadComplete);
        browser.Navigate(server.url(QStringLiteral("/page")));
        QVERIFY(complete.wait(kLoadMs));
        browser.Navigate(address);
        QVERIFY(complete.wait(kLoadMs));
        QCOMPARE(browser.LocationURL(), QStringLiteral("about:blank"));
        QCOMPARE(testenv::RunScript(browser.view(), QStringLiteral("document.body.innerText")),
                 QString());
    }

    void stopOnlyWhileBusyAndBackWithoutHistory() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        testenv::LocalHttpServer::Response slow;
        slow.body = "<title>Slow page</title>";
        slow.delayMs = 30000;
        server.serve(QStringLiteral("/slow"), slow);
        server.servePage(QStringLiteral("/after"), QStringLiteral("After"));
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), {});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(!f.browser->Busy(), kLoadMs);
        QSignalSpy complete(f.browser, &platform::IWebBrowser2::DownloadComplete);
        f.stop->trigger(); // idle: nothing
        f.back->trigger(); // no history: nothing, no error
        f.Com控制按扭[kBackButton]->click();
        QVERIFY(engine.boxes.texts.isEmpty());
        // A load that one of them had started would end, finished or cut short, before the
        // next page's load has ended: one page, one completion.
        f.browser->Navigate(server.url(QStringLiteral("/after")));
        QTRY_VERIFY_WITH_TIMEOUT(TitleOf(f.browser) == QLatin1String("After") && !f.browser->Busy(),
                                 kLoadMs);
        QCOMPARE(complete.size(), 1);
        QCOMPARE(server.hits(QStringLiteral("/home")), 1);
        complete.clear();

        f.browser->Navigate(server.url(QStringLiteral("/slow")));
        QTRY_VERIFY_WITH_TIMEOUT(f.browser->Busy(), kLoadMs);
        f.Com控制按扭[kStopButton]->click();
        QVERIFY(complete.wait(kLoadMs));
        QVERIFY(!f.browser->Busy());
        QCOMPARE(f.stateBar->panelText(kStatePanel), QStringLiteral("下载完成"));
    }

    void backForwardRefreshActOnTheStartPageWhileASlotIsInFront() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"));
        server.servePage(QStringLiteral("/second"), QStringLiteral("Second page"));
        server.servePage(QStringLiteral("/forum"), QStringLiteral("Forum page"));
        testenv::EngineForm engine(server.url(QStringLiteral("/home")),
                                   {server.url(QStringLiteral("/forum"))});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        f.browser->Navigate(server.url(QStringLiteral("/second")));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Second page"), kLoadMs);
        f.Com控制按扭[kOpenForumButton]->click(); // slot 0 in front
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Forum page"),
                                  kLoadMs);
        f.Com控制按扭[kBackButton]->click(); // "后退"
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        f.forward->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Second page"), kLoadMs);
        const int hits = server.hits(QStringLiteral("/second"));
        f.refresh->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/second")), hits + 1, kLoadMs);
        QCOMPARE(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Forum page"));
        QCOMPARE(server.hits(QStringLiteral("/forum")), 1);
        QVERIFY(!f.Frame1另加[0]->isHidden());
    }
};

PELLORIN_ENGINE_TEST_MAIN(BrowserEngine)
#include "test_browser_engine.moc"
