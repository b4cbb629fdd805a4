#include "platform/WebEngineSetup.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <unistd.h>

namespace platform {
namespace {
QWebEngineProfile* g_profile = nullptr;

void KeepPrivate(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

void PrepareWebEngine() {
#ifndef Q_OS_WIN
    // The engine refuses to start its sandbox for root; only then do without it.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

QWebEngineProfile* SharedWebProfile() {
    if (!g_profile) {
        g_profile = new QWebEngineProfile(QStringLiteral("Pellorin"));
        KeepPrivate(g_profile->persistentStoragePath());
        KeepPrivate(g_profile->cachePath());
        g_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        QWebEngineSettings* settings = g_profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    }
    return g_profile;
}

void ReleaseWebProfile() {
    delete g_profile;
    g_profile = nullptr;
}

} // namespace platform
