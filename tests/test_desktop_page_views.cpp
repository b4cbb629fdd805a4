// Only a page that can be seen has an engine view (and the view's drawing surfaces): behind
// another page or with its window hidden, a page lives on without one, loaded and running,
// and is painted again on the real screen once it is shown.
#include "platform/web/QtWebBrowser.h"
#include "platform/web/WebPage.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QSignalSpy>
#include <QWebEnginePage>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 20000;
} // namespace

using namespace std::chrono_literals;

class DesktopPageViews : public QObject {
    Q_OBJECT
  private slots:
    // Behind another page or with its window hidden, a page keeps running without a view
    // and gives its drawing surfaces back; shown again, it is painted as it was, without
    // loading again.
    void onlyAControlInSightHasAView() {
        const QColor green(13, 207, 97); // a colour nothing else on the screen has
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/page"), QStringLiteral("A page"),
                         QStringLiteral("<div style='position:fixed; inset:0; "
                                        "background:rgb(13,207,97)'></div>"));
        QWidget window;
        window.resize(400, 300);
        auto* browser = new platform::QtWebBrowser(&window);
        browser->resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy complete(browser, &platform::IWebBrowser2::DownloadComplete);
        browser->Navigate(server.url(QStringLiteral("/page")));
        QVERIFY(complete.wait(kLoadMs));
        QVERIFY(browser->hasView());
        QTRY_VERIFY_WITH_TIMEOUT(!testenv::FindColour(green).isNull(), kLoadMs);
        QWebEnginePage* page = browser->page();

        const auto outOfSight = [&](const char* how) {
            QTRY_VERIFY2(!browser->hasView(), how);
            QCOMPARE(browser->page(), page);
            // Hidden, and one pixel high, which gave back its drawing surfaces.
            QTRY_COMPARE_WITH_TIMEOUT(
                testenv::RunScript(page, QStringLiteral("innerHeight + ' ' + "
                                                        "document.visibilityState")),
                QStringLiteral("1 hidden"), kLoadMs);
            QTRY_VERIFY(testenv::FindColour(green).isNull());
            // The page's script goes on as a hidden page's does.
            page->runJavaScript(QStringLiteral(
                "setTimeout(function() { document.title = 'Ran while hidden'; }, 50)"));
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(browser), QStringLiteral("Ran while hidden"),
                                      kLoadMs);
            page->runJavaScript(QStringLiteral("document.title = 'A page'"));
            QTRY_COMPARE(TitleOf(browser), QStringLiteral("A page"));
        };
        // Out of sight, the view stays for a while, then goes; turned to again at once, the
        // control takes the view back from its way out.
        browser->keepViewOutOfSightFor(300ms);
        browser->hide();
        QVERIFY(browser->hasView());
        QTRY_VERIFY(!browser->hasView());
        browser->show();
        QVERIFY(browser->hasView());
        QTRY_VERIFY_WITH_TIMEOUT(!testenv::FindColour(green).isNull(), kLoadMs);
        browser->keepViewOutOfSightFor(0ms);

        browser->hide(); // another page in front
        outOfSight("behind another page");
        browser->show();
        QVERIFY(browser->hasView());
        QTRY_VERIFY_WITH_TIMEOUT(!testenv::FindColour(green).isNull(), kLoadMs);

        window.hide(); // the window hidden in the tray
        outOfSight("window hidden");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(browser->hasView());
        QTRY_VERIFY_WITH_TIMEOUT(!testenv::FindColour(green).isNull(), kLoadMs);
        QCOMPARE(server.hits(QStringLiteral("/page")), 1);
        QCOMPARE(complete.size(), 1);
    }

    // A page started behind another one lays itself out at its control's width, as it will
    // be seen, not in an empty viewport, and holds no surfaces the size of the page.
    void aPageStartedOutOfSightHasItsControlsSize() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/page"), QStringLiteral("A page"), QStringLiteral("x"));
        QWidget window;
        window.resize(400, 300);
        auto* browser = new platform::QtWebBrowser(&window);
        browser->setGeometry(0, 0, 380, 260);
        browser->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy complete(browser, &platform::IWebBrowser2::DownloadComplete);
        browser->Navigate(server.url(QStringLiteral("/page")));
        QVERIFY(complete.wait(kLoadMs));
        QVERIFY(!browser->hasView());
        QCOMPARE(testenv::RunScript(browser->page(),
                                    QStringLiteral("innerWidth + 'x' + innerHeight + ' ' + "
                                                   "document.visibilityState")),
                 QStringLiteral("380x1 hidden"));
    }
};

PELLORIN_ENGINE_TEST_MAIN(DesktopPageViews)
#include "test_desktop_page_views.moc"
