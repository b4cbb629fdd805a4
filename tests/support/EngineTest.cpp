#include "support/EngineTest.h"

#include "app/Connections.h"
#include "app/StartUp.h"

#include "platform/system/Sandbox.h"
#include "platform/web/QtWebBrowser.h"
#include "platform/web/WebEngineSetup.h"
#include "platform/web/WebPage.h"
#include "support/ForumListFile.h"
#include "support/LocalHttpServer.h"

#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace testenv {
namespace {
constexpr int kScriptWaitMs = 10000;
} // namespace

void PrepareEngineTests() {
    static QTemporaryDir home;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        const QString dir = home.filePath(QString::fromLatin1(name).toLower());
        QDir().mkpath(dir);
        qputenv(name, dir.toLocal8Bit());
    }
    // The engine cannot start its sandbox for root: tests run as root do without it.
    if (platform::RunsAsRoot()) qInfo("running as root: the web engine's sandbox is off");
    platform::PrepareWebEngine(platform::RunsAsRoot());
}

void FinishEngineTests() {
    platform::ReleaseWebProfile();
}

QStringList ServeForumPages(LocalHttpServer& server, int count) {
    QStringList addresses;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("/forum%1").arg(i);
        server.servePage(path, QStringLiteral("Forum page %1").arg(i));
        addresses << server.url(path);
    }
    return addresses;
}

void WriteForumList(const QString& folder, const QString& home, const QStringList& forums) {
    ForumListFile file;
    file.setHome(QStringLiteral("Home"), home);
    for (int i = 0; i < kPageSlots; ++i)
        file.setForum(i, QStringLiteral("Forum %1").arg(i),
                      i < forums.size() ? forums[i] : QStringLiteral("http://"));
    // The toolbox stays closed at start (cell 51 empty); the boss key is locked.
    file.setCell(kUnusedCell53, QStringLiteral("0"))
        .setCell(kUnusedCell54, QStringLiteral("0"))
        .setCell(kHotkeyLockedCell, QStringLiteral("1"));
    WriteFile(folder + QStringLiteral("/web.ini"), file.bytes());
}

EngineForm::EngineForm(const QString& home, const QStringList& forums) {
    WriteForumList(folder.path(), home, forums);
    form_ = std::make_unique<Form主页>();
    ConnectHandlers(*form_);
    Form_Load(*form_);
    form_->show();
}

EngineForm::~EngineForm() = default;

QWebEngineView* ViewOf(platform::IWebBrowser2* browser) {
    return static_cast<platform::QtWebBrowser*>(browser)->view();
}

QWebEnginePage* PageOf(platform::IWebBrowser2* browser) {
    return static_cast<platform::QtWebBrowser*>(browser)->page();
}

QString TitleOf(platform::IWebBrowser2* browser) {
    auto* control = static_cast<platform::QtWebBrowser*>(browser);
    return control->hasPage() ? control->page()->title() : QString();
}

QString RunScript(QWebEngineView* view, const QString& script) {
    return RunScript(view->page(), script);
}

QString RunScript(QWebEnginePage* page, const QString& script) {
    struct Answer {
        QString text;
        bool done = false;
    };
    // The answer may come after the wait gave up; it must not land on a dead stack frame.
    auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, [answer](const QVariant& value) {
        answer->text = value.toString();
        answer->done = true;
    });
    QDeadlineTimer deadline(kScriptWaitMs);
    while (!answer->done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return answer->text;
}

} // namespace testenv
