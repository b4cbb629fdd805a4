#include "platform/web/WebEngineSetup.h"

#include "platform/system/ProgramName.h"
#include "platform/system/QtTranslations.h"
#include "platform/web/CookieWrites.h"
#include "platform/web/Downloads.h"
#include "platform/web/EngineSwitches.h"
#include "platform/web/GraphicsProbeNotes.h"
#include "platform/web/PopupWindow.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQuickWindow>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

namespace platform {
namespace {
QWebEngineProfile* g_profile = nullptr;
// How long the exit waits at most for the last cookies to reach the disk.
constexpr int kCookieWriteLimitMs = 3000;

// The environment values the engine and the window system read while they start, with
// the user's own values kept for the moment both run. Programs this one starts later (the
// desktop's opener of links and files) get the user's environment back.
struct StartupValue {
    const char* name;
    bool wasSet = false;
    QByteArray userValue;
};
StartupValue g_engineSwitches{"QTWEBENGINE_CHROMIUM_FLAGS", false, {}};
StartupValue g_glIntegration{"QT_XCB_GL_INTEGRATION", false, {}};
StartupValue g_mallocArenas{"MALLOC_ARENA_MAX", false, {}};

void Remember(StartupValue& value) {
    value.wasSet = qEnvironmentVariableIsSet(value.name);
    value.userValue = qgetenv(value.name);
}

// The languages the pages are asked in: the system's locale, not the window's language that
// the engine's --lang switch names (which the engine would otherwise give the pages as
// navigator.languages), so forums keep serving the user's language.
QString SystemLanguages() {
    const QLocale system = QLocale::system();
    QStringList languages;
    for (const QString& name : system.uiLanguages())
        if (name != QLatin1String("C") && !languages.contains(name)) languages << name;
    if (languages.isEmpty()) languages << system.bcp47Name();
    return languages.join(QLatin1Char(','));
}

void GiveBack(const StartupValue& value) {
    if (value.wasSet)
        qputenv(value.name, value.userValue);
    else
        qunsetenv(value.name);
}

void KeepPrivate(const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

void PrepareWebEngine(bool withoutSandbox) {
    // The user's own switches come last, so that theirs win where both name the same one.
    Remember(g_engineSwitches);
    qputenv(g_engineSwitches.name, EngineSwitchesForThisEngine(g_engineSwitches.userValue));
    Remember(g_mallocArenas);
    if (!g_mallocArenas.wasSet) qputenv(g_mallocArenas.name, kEngineMallocArenas);

    // Pages are drawn in software: the window shows one page at a time, while a graphics
    // context for every view costs memory in this process, and on a display without a
    // graphics card (software OpenGL) every resize of a visible page is several times slower
    // (README, "The engine's process model"). Without OpenGL in the window system the engine
    // composes its pages in software too; pages that need WebGL go without it. A user who
    // sets either value chooses otherwise (QT_XCB_GL_INTEGRATION=xcb_glx and
    // QT_QUICK_BACKEND=rhi bring it back).
    Remember(g_glIntegration);
    if (!g_glIntegration.wasSet) {
        qputenv(g_glIntegration.name, "none");
        // The application object (its shared OpenGL context) and the engine (its search for
        // a graphics card) would each say there is no OpenGL.
        DropGraphicsProbeNotes();
    }
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (withoutSandbox) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QWebEngineProfile* SharedWebProfile() {
    if (!g_profile) {
        // The engine's context menu in the window's language.
        InstallQtTranslation(QStringLiteral("qtwebengine"));
        g_profile = new QWebEngineProfile(kProgramName);
        // The engine and the window system have read their start-up values by now.
        GiveBack(g_engineSwitches);
        GiveBack(g_glIntegration);
        GiveBack(g_mallocArenas);
        KeepPrivate(g_profile->persistentStoragePath());
        KeepPrivate(g_profile->cachePath());
        g_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        WatchLastingCookieChanges(g_profile);
        g_profile->setHttpAcceptLanguage(SystemLanguages());
        QWebEngineSettings* settings = g_profile->settings();
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        // What pages may reach beyond themselves, set here rather than left to the engine's
        // defaults: no clipboard, no screen capture, no window raised by a script, no full
        // screen, no plugins, no insecure content in secure pages, and for WebRTC only the
        // public network interfaces.
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
        settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
        settings->setAttribute(QWebEngineSettings::AllowWindowActivationFromJavaScript, false);
        settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
        settings->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
        settings->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
        // The engine would hand links of schemes it does not know (mailto:, custom
        // protocols) to the desktop's opener; nothing from a web page reaches it.
        settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        // Downloads wait for the user's choice in a folder of the private profile; what a
        // run that ended early left there goes first.
        const QString held =
            QDir(g_profile->persistentStoragePath()).filePath(QStringLiteral("HeldDownloads"));
        ClearHeldDownloads(held);
        QObject::connect(
            g_profile, &QWebEngineProfile::downloadRequested, g_profile,
            [held](QWebEngineDownloadRequest* download) { HoldDownload(download, held); });
    }
    return g_profile;
}

void ReleaseWebProfile() {
    for (PopupWindow* popup : PopupWindow::openWindows())
        delete popup;
    if (!g_profile) return;
    const QString storagePath = g_profile->persistentStoragePath();
    delete g_profile;
    g_profile = nullptr;
    // A login made just before the exit is kept only once its cookie is on disk.
    WaitForCookieWrites(storagePath, kCookieWriteLimitMs);
}

QString WebEngineVersion() {
    return QStringLiteral("Chromium %1").arg(QString::fromLatin1(qWebEngineChromiumVersion()));
}

QString WebEngineRelease() {
    return QStringLiteral("Qt WebEngine %1 (%2)")
        .arg(QString::fromLatin1(qWebEngineVersion()), WebEngineVersion());
}

} // namespace platform
