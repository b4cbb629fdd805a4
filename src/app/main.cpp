#include "app/CommandLine.h"
#include "app/Connections.h"
#include "app/ShowCommand.h"
#include "app/StartUp.h"
#include "form/Form.h"
#include "platform/desktop/MessageBox.h"
#include "platform/desktop/WindowSystem.h"
#include "platform/system/ProgramName.h"
#include "platform/system/QtTranslations.h"
#include "platform/system/Sandbox.h"
#include "platform/system/ShowRequests.h"
#include "platform/web/WebEngineSetup.h"

#include <QApplication>
#include <QLoggingCategory>
#include <cstdio>
#include <memory>

namespace {

// Root runs only when asked to in so many words: without the sandbox, a forum page that
// takes over the engine (which gets no security fixes) owns the whole system.
const QString kRootRefusal = QStringLiteral(
    "Pellorin 不以 root 身份运行：网页引擎的沙箱在 root "
    "下无法启动，没有沙箱时，攻破网页引擎的论坛页面"
    "就能控制整个系统。请以普通用户身份启动；确需以 root 运行时，请加上 --no-sandbox。");

} // namespace

int main(int argc, char* argv[]) {
    CommandLine commandLine;
    commandLine.readEarly(argc, argv);
    if (commandLine.helpAsked()) {
        std::fputs(commandLine.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (commandLine.versionAsked()) {
        std::fputs(commandLine.versionText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // The show command starts no engine and needs no display: it only speaks to the copy
    // that runs.
    if (commandLine.showAsked()) {
        QString error;
        if (!commandLine.checkEarly(&error)) {
            std::fprintf(stderr, "%s\n\n%s", error.toLocal8Bit().constData(),
                         commandLine.helpText().toLocal8Bit().constData());
            return 2;
        }
        return SendShowCommand();
    }
    const bool withoutSandbox = commandLine.withoutSandbox();
    platform::WindowSystemArguments qtArguments(argc, argv);
    if (platform::RunsAsRoot() && !withoutSandbox) {
        std::fprintf(stderr, "%s\n", kRootRefusal.toLocal8Bit().constData());
        QApplication app(qtArguments.argc(), qtArguments.argv());
        platform::InstallQtTranslation(QStringLiteral("qtbase"));
        platform::MsgBox(kRootRefusal);
        return 1;
    }
    if (withoutSandbox)
        std::fprintf(stderr, "%s: the web engine's sandbox is off (%s).\n",
                     qPrintable(platform::kProgramName), platform::kNoSandboxSwitch);
    // Start-up chatter (the engine's banner, Qt's informational messages) stays off the
    // terminal; warnings still show, and rules the user sets in QT_LOGGING_RULES win.
    QLoggingCategory::setFilterRules(QStringLiteral("*.info=false"));
    platform::PrepareWebEngine(withoutSandbox);
    QApplication app(qtArguments.argc(), qtArguments.argv());
    qtArguments.applicationMade();
    QApplication::setApplicationName(platform::kProgramName);
    // The desktop knows the program by its desktop entry's id (the portals among others).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(platform::kDesktopFileId));
    platform::InstallQtTranslation(QStringLiteral("qtbase"));
    QString error;
    if (!commandLine.checkRemaining(QCoreApplication::arguments(), &error)) {
        std::fprintf(stderr, "%s\n\n%s", error.toLocal8Bit().constData(),
                     commandLine.helpText().toLocal8Bit().constData());
        return 2;
    }
    // Closing the window hides it; only the exit commands end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        auto form = std::make_unique<Form主页>();
        ConnectHandlers(*form);
        // A second copy whose user answered No ends here, before it shows anything.
        if (Form_Load(*form)) {
            AnswerShowCommands(*form);
            form->show();
            code = QApplication::exec();
            platform::StopListeningForShowRequests();
        }
    }
    platform::ReleaseWebProfile();
    return code;
}
