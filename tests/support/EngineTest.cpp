#include "support/EngineTest.h"

#include "app/Connections.h"
#include "app/StartUp.h"

#include "platform/QtWebBrowser.h"
#include "platform/Sandbox.h"
#include "platform/WebEngineSetup.h"
#include "support/LocalHttpServer.h"

#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

namespace testenv {
namespace {
constexpr int kForumListLines = 110;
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
    QStringList lines = {QStringLiteral("Home"), home};
    for (int i = 0; i < kPageSlots; ++i) {
        lines << QStringLiteral("Forum %1").arg(i);
        lines << (i < forums.size() ? forums[i] : QStringLiteral("http://"));
    }
    // Settings cells 52, 51 (open the toolbox at start: no), 53, 54, 55, then the boss key.
    lines << QString() << QString() << QStringLiteral("0") << QStringLiteral("0")
          << QStringLiteral("1") << QString();
    if (lines.size() != kForumListLines) qFatal("the forum list has %d lines", int(lines.size()));
    WriteFile(folder + QStringLiteral("/web.ini"),
              lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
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

QString TitleOf(platform::IWebBrowser2* browser) {
    auto* control = static_cast<platform::QtWebBrowser*>(browser);
    return control->hasView() ? control->view()->title() : QString();
}

QString RunScript(QWebEngineView* view, const QString& script) {
    struct Answer {
        QString text;
        bool done = false;
    };
    // The answer may come after the wait gave up; it must not land on a dead stack frame.
    auto answer = std::make_shared<Answer>();
    view->page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->text = value.toString();
        answer->done = true;
    });
    QDeadlineTimer deadline(kScriptWaitMs);
    while (!answer->done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return answer->text;
}

} // namespace testenv
