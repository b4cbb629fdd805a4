// The engine's start-up settings: pages of different sites never share a renderer process
// (pages of one site may), renderers start with fewer memory pools, scripts run without the JIT on
// engines older than kFirstChromiumTrustedWithScriptJit unless the user's key in Pellorin.ini says
// otherwise, a user's own engine switches come after the program's (so theirs win where both name
// the same switch), and once the engine runs the environment is the user's again, so that programs
// started from here (the desktop's opener of links) do not inherit the engine's settings.
#include "platform/web/EngineSwitches.h"
#include "platform/web/QtWebBrowser.h"
#include "platform/web/WebEngineSetup.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <memory>
#include <vector>

namespace {
constexpr int kLoadMs = 30000;
constexpr int kProbeMs = 60000;
// What this test's "user" asks of the engine: a script-engine flag that pages can see.
const QByteArray kUserSwitches = "--js-flags=--expose-gc";
constexpr int kSites = 5;
constexpr int kPagesPerSite = 2;
// Set in a copy of this test that only reports what its pages see of the script engine.
constexpr char kProbeVariable[] = "PELLORIN_TEST_SCRIPT_ENGINE_PROBE";
// WebAssembly needs the JIT: without it the engine does not offer it to pages.
const QString kWasmCheck = QStringLiteral("typeof WebAssembly");

QString WasmSeenWith(bool scriptJit) {
    return scriptJit ? QStringLiteral("object") : QStringLiteral("undefined");
}

bool ThisEngineRunsTheJit() {
    return platform::ScriptJitAllowed(platform::ChromiumMajor(qWebEngineChromiumVersion()), {});
}

// The probe: starts the engine as the program does, with the per-user folders it was given,
// loads a blank page and prints what the page sees of WebAssembly.
int RunScriptEngineProbe(int argc, char* argv[]) {
    platform::PrepareWebEngine();
    QApplication app(argc, argv);
    QString seen;
    {
        QWebEngineView view;
        view.setPage(new QWebEnginePage(platform::SharedWebProfile(), &view));
        QSignalSpy loaded(view.page(), &QWebEnginePage::loadFinished);
        view.setHtml(QStringLiteral("<title>probe</title>"));
        if (!loaded.wait(kLoadMs)) return 2;
        seen = testenv::RunScript(&view, kWasmCheck);
    }
    platform::ReleaseWebProfile();
    QTextStream(stdout) << seen << Qt::endl;
    return 0;
}
} // namespace

class EngineProcessModel : public QObject {
    Q_OBJECT
  private slots:
    void environmentIsTheUsersAgainOnceTheEngineRuns() {
        platform::SharedWebProfile();
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), kUserSwitches);
        QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
        QVERIFY(!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX"));
    }

    void pagesOfDifferentSitesNeverShareARenderer() {
        // Each site on its own loopback address, two pages on each.
        std::vector<std::unique_ptr<testenv::LocalHttpServer>> sites;
        std::vector<std::unique_ptr<platform::QtWebBrowser>> browsers;
        QHash<qint64, QSet<int>> sitesOfRenderer;
        for (int site = 0; site < kSites; ++site) {
            const QHostAddress address(QStringLiteral("127.0.0.%1").arg(site + 1));
            sites.push_back(std::make_unique<testenv::LocalHttpServer>(address));
            QVERIFY(sites.back()->listening());
            for (int page = 0; page < kPagesPerSite; ++page) {
                const QString path = QStringLiteral("/page%1").arg(page);
                const QString title = QStringLiteral("Site %1 page %2").arg(site).arg(page);
                sites.back()->servePage(path, title);
                browsers.push_back(std::make_unique<platform::QtWebBrowser>());
                QSignalSpy complete(browsers.back().get(),
                                    &platform::IWebBrowser2::DownloadComplete);
                browsers.back()->Navigate(sites.back()->url(path));
                QVERIFY(complete.wait(kLoadMs));
                QWebEngineView* view = browsers.back()->view();
                QCOMPARE(view->title(), title);
                const qint64 renderer = view->page()->renderProcessPid();
                QVERIFY(renderer > 0);
                sitesOfRenderer[renderer].insert(site);
            }
        }
        for (auto it = sitesOfRenderer.cbegin(); it != sitesOfRenderer.cend(); ++it)
            QVERIFY2(it.value().size() == 1,
                     qPrintable(QStringLiteral("renderer %1 holds pages of %2 sites")
                                    .arg(it.key())
                                    .arg(it.value().size())));
        // Pages of one site may share their renderer: no fewer renderers than sites, no more
        // than pages.
        QVERIFY(sitesOfRenderer.size() >= kSites);
        QVERIFY(sitesOfRenderer.size() <= kSites * kPagesPerSite);

        // The renderers started with the program's memory-pool limit.
        QWebEngineView* view = browsers.front()->view();
        QFile environ(QStringLiteral("/proc/%1/environ").arg(view->page()->renderProcessPid()));
        QVERIFY(environ.open(QIODevice::ReadOnly));
        QVERIFY(environ.readAll().split('\0').contains(QByteArray("MALLOC_ARENA_MAX=") +
                                                       platform::kEngineMallocArenas));

        // The user's script-engine flag reached the engine, and so did the program's.
        QCOMPARE(testenv::RunScript(view, QStringLiteral("typeof gc")), QStringLiteral("function"));
        QCOMPARE(testenv::RunScript(view, kWasmCheck), WasmSeenWith(ThisEngineRunsTheJit()));
    }

    void scriptJitByVersionAndKey_data() {
        QTest::addColumn<int>("chromiumMajor");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("jit");
        const int first = platform::kFirstChromiumTrustedWithScriptJit;
        QTest::newRow("Debian 12's engine") << 102 << QString() << false;
        QTest::newRow("just older") << first - 1 << QString() << false;
        QTest::newRow("first trusted") << first << QString() << true;
        QTest::newRow("newer") << first + 20 << QString() << true;
        QTest::newRow("old, user allows") << 102 << QStringLiteral("1") << true;
        QTest::newRow("new, user forbids") << first << QStringLiteral("0") << false;
        QTest::newRow("old, unknown value") << 102 << QStringLiteral("yes") << false;
    }
    void scriptJitByVersionAndKey() {
        QFETCH(int, chromiumMajor);
        QFETCH(QString, key);
        QFETCH(bool, jit);
        QCOMPARE(platform::ScriptJitAllowed(chromiumMajor, key), jit);
    }

    void userScriptFlagsJoinTheProgramsOwn_data() {
        QTest::addColumn<bool>("jit");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("scriptFlags"); // the one --js-flags, or none
        QTest::addColumn<QByteArray>("tail");        // what the switches end with
        QTest::newRow("no JIT") << false << QByteArray()
                                << QByteArray("\"--js-flags=--jitless --no-expose-wasm\"")
                                << QByteArray("\"--js-flags=--jitless --no-expose-wasm\"");
        QTest::newRow("JIT") << true << QByteArray() << QByteArray() << QByteArray("--lang=zh-CN");
        // The engine's words are Chinese unless the user names a language of their own.
        QTest::newRow("JIT, the user's language") << true << QByteArray("--lang=de") << QByteArray()
                                                  << QByteArray("--lang=zh-CN --lang=de");
        QTest::newRow("no JIT, user flags")
            << false << QByteArray("--js-flags=--expose-gc --user-switch")
            << QByteArray("\"--js-flags=--jitless --no-expose-wasm --expose-gc\"")
            << QByteArray("--user-switch");
        QTest::newRow("JIT, user flags quoted")
            << true << QByteArray("--user-switch --js-flags=\"--expose-gc --no-opt\"")
            << QByteArray("\"--js-flags=--expose-gc --no-opt\"") << QByteArray("--user-switch");
    }
    void userScriptFlagsJoinTheProgramsOwn() {
        QFETCH(bool, jit);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, scriptFlags);
        QFETCH(QByteArray, tail);
        const QByteArray switches = platform::EngineSwitches(jit, user);
        QVERIFY2(switches.startsWith("--site-per-process "), switches);
        QCOMPARE(switches.count("--js-flags="), scriptFlags.isEmpty() ? 0 : 1);
        if (!scriptFlags.isEmpty()) QVERIFY2(switches.contains(scriptFlags), switches);
        QVERIFY2(switches.endsWith(tail), switches);
    }

    void scriptJitOnThisEngineFollowsTheUserKey_data() {
        QTest::addColumn<QString>("key"); // empty: no key in Pellorin.ini
        QTest::newRow("no key") << QString();
        QTest::newRow("allowed") << QStringLiteral("1");
        QTest::newRow("forbidden") << QStringLiteral("0");
    }
    void scriptJitOnThisEngineFollowsTheUserKey() {
        QFETCH(QString, key);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            environment.insert(QString::fromLatin1(name),
                               home.filePath(QString::fromLatin1(name).toLower()));
        if (!key.isEmpty()) {
            QSettings ini(home.filePath(QStringLiteral("xdg_config_home/Pellorin/Pellorin.ini")),
                          QSettings::IniFormat);
            ini.setValue(QStringLiteral("settings/") + QString::fromLatin1(platform::kScriptJitKey),
                         key);
        }
        environment.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
        environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QCoreApplication::applicationFilePath());
        QVERIFY(probe.waitForFinished(kProbeMs));
        QCOMPARE(probe.exitCode(), 0);
        const bool jit =
            platform::ScriptJitAllowed(platform::ChromiumMajor(qWebEngineChromiumVersion()), key);
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), WasmSeenWith(jit));
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(kProbeVariable)) return RunScriptEngineProbe(argc, argv);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kUserSwitches);
    testenv::PrepareEngineTests();
    // Before the engine starts it reads the program's switches, then the user's.
    const QByteArray switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (switches.indexOf("--expose-gc") < switches.indexOf("--site-per-process")) return 1;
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
