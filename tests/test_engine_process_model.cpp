// The engine's start-up settings: pages on many sites share four renderer processes, a
// user's own engine switches are added after the program's (so theirs win where both name
// the same switch),
// and once the engine runs the environment is the user's again, so that programs started
// from here (the desktop's opener of links) do not inherit the engine's settings.
#include "platform/QtWebBrowser.h"
#include "platform/WebEngineSetup.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QSet>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <memory>
#include <vector>

namespace {
constexpr int kLoadMs = 30000;
// What this test's "user" asks of the engine: a switch that pages can see.
const QByteArray kUserSwitches = "--js-flags=--expose-gc";
constexpr int kRendererLimit = 4; // the program's own
constexpr int kSites = 6;
} // namespace

class EngineProcessModel : public QObject {
    Q_OBJECT
  private slots:
    void environmentIsTheUsersAgainOnceTheEngineRuns() {
        platform::SharedWebProfile();
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), kUserSwitches);
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    }

    void pagesOnManySitesShareFourRenderers() {
        // One page per site, each on its own loopback address.
        std::vector<std::unique_ptr<testenv::LocalHttpServer>> sites;
        std::vector<std::unique_ptr<platform::QtWebBrowser>> browsers;
        for (int i = 0; i < kSites; ++i) {
            const QHostAddress address(QStringLiteral("127.0.0.%1").arg(i + 1));
            sites.push_back(std::make_unique<testenv::LocalHttpServer>(address));
            QVERIFY(sites.back()->listening());
            sites.back()->servePage(QStringLiteral("/"), QStringLiteral("Site %1").arg(i));
            browsers.push_back(std::make_unique<platform::QtWebBrowser>());
            QSignalSpy complete(browsers.back().get(), &platform::IWebBrowser2::DownloadComplete);
            browsers.back()->Navigate(sites.back()->url(QStringLiteral("/")));
            QVERIFY(complete.wait(kLoadMs));
            QCOMPARE(browsers.back()->view()->title(), QStringLiteral("Site %1").arg(i));
        }
        QSet<qint64> renderers;
        for (const auto& browser : browsers)
            renderers.insert(browser->view()->page()->renderProcessPid());
        renderers.remove(0);
        QCOMPARE(renderers.size(), kRendererLimit);
        // The user's switch reached the engine as well.
        QCOMPARE(testenv::RunScript(browsers.front()->view(), QStringLiteral("typeof gc")),
                 QStringLiteral("function"));
    }
};

int main(int argc, char* argv[]) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kUserSwitches);
    testenv::PrepareEngineTests();
    // Before the engine starts it reads the program's switches, then the user's.
    if (!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").endsWith(" " + kUserSwitches)) return 1;
    int code = 0;
    {
        QApplication app(argc, argv);
        EngineProcessModel test;
        QTEST_SET_MAIN_SOURCE_PATH
        code = QTest::qExec(&test, argc, argv);
        testenv::FinishEngineTests();
    }
    return code;
}
#include "test_engine_process_model.moc"
