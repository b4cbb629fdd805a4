#include "platform/WebEngineSetup.h"

#include "platform/Downloads.h"
#include "platform/PopupWindow.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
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
        // The engine would hand links of schemes it does not know (mailto:, custom
        // protocols) to the desktop's opener; nothing from a web page reaches it.
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        QObject::connect(g_profile, &QWebEngineProfile::downloadRequested, g_profile,
                         &OfferDownload);
    }
    return g_profile;
}

void ReleaseWebProfile() {
    for (PopupWindow* popup : PopupWindow::openWindows())
        delete popup;
    delete g_profile;
    g_profile = nullptr;
}

QString WebEngineVersion() {
    return QStringLiteral("Chromium %1").arg(QString::fromLatin1(qWebEngineChromiumVersion()));
}

} // namespace platform
