#include "support/ProgramRun.h"

#include "platform/system/ProgramName.h"
#include "platform/system/Sandbox.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace testenv {

QString RunTool(const QString& program, const QStringList& arguments, int ms) {
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(ms)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QStringList SearchWindows(const QStringList& conditions) {
    for (int attempt = 0; attempt < 20; ++attempt) {
        QProcess search;
        search.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("search")} + conditions);
        if (!search.waitForFinished(10000)) {
            search.kill();
            search.waitForFinished();
            return {};
        }
        if (!search.readAllStandardError().contains("X Error"))
            return QString::fromLocal8Bit(search.readAllStandardOutput())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return {};
}

ProgramRun::ProgramRun(const QString& folder)
    : folder_(folder.isEmpty() ? ownFolder_.path() : folder), home_(ownHome_.path()) {}

ProgramRun::~ProgramRun() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QStringList ProgramArguments() {
    if (!platform::RunsAsRoot()) return {};
    static bool told = false;
    if (!told) qInfo("running as root: the program gets %s", platform::kNoSandboxSwitch);
    told = true;
    return {QString::fromLatin1(platform::kNoSandboxSwitch)};
}

QString ProgramRun::userFolder(const char* variable) const {
    return home_ + QLatin1Char('/') + QString::fromLatin1(variable).toLower();
}

bool ProgramRun::start() {
    return start(ProgramArguments());
}

bool ProgramRun::start(const QStringList& arguments, bool keepErrors) {
    const QString source = qEnvironmentVariable("PELLORIN_EXE");
    const QString target = file(QStringLiteral("Pellorin"));
    if (!QFile::exists(target) && !QFile::copy(source, target)) return false;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(variables_);
    for (const char* name :
         {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = userFolder(name);
        QDir().mkpath(dir);
        const bool open = openUserFolders_ && qstrcmp(name, "XDG_RUNTIME_DIR") != 0;
        const QFile::Permissions everyone =
            QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       (open ? everyone : QFile::Permissions()));
        env.insert(QString::fromLatin1(name), dir);
    }
    // A first run would load the built-in web site as its start page; tests stay on this
    // machine, so unless a test set its own per-user values the default is the blank page.
    const QString config =
        env.value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Pellorin/Pellorin.ini");
    if (!QFile::exists(config)) {
        QDir().mkpath(QFileInfo(config).path());
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)) file.write("[settings]\ndefaultAddress=about:blank\n");
    }
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(QDir::tempPath());
    process_.setProcessChannelMode(keepErrors || keepAllOutput_ ? QProcess::SeparateChannels
                                                                : QProcess::ForwardedErrorChannel);
    if (!keepAllOutput_) process_.setStandardOutputFile(QProcess::nullDevice());
    if (launcher_.isEmpty())
        process_.start(target, arguments);
    else
        process_.start(launcher_.first(), launcher_.mid(1) + QStringList{target} + arguments);
    return process_.waitForStarted(10000);
}

QString ProgramRun::waitForWindow(const QString& title, int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // --all: by default xdotool matches any one condition.
        const QStringList ids = SearchWindows(
            {QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(pid()), QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
        if (!ids.isEmpty()) return ids.constLast();
        if (!running()) return {};
        QThread::msleep(100);
    }
    return {};
}

QString ProgramRun::waitForMainWindow(int ms) {
    return waitForWindow(platform::kProgramName, ms);
}

bool ProgramRun::isViewable(const QString& windowId) {
    const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
    return info.contains(QStringLiteral("Map State: IsViewable"));
}

bool ProgramRun::requestClose(const QString& windowId) {
    QProcess wmctrl;
    wmctrl.start(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), windowId});
    return wmctrl.waitForFinished(5000) && wmctrl.exitCode() == 0;
}

bool ProgramRun::sendKeys(const QString& windowId, const QString& keys) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("key"), QStringLiteral("--window"), windowId, keys});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

} // namespace testenv
