#include "platform/WebPage.h"

#include "platform/PopupWindow.h"
#include "platform/WebEngineSetup.h"

#include <QWebEngineFullScreenRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QWebEnginePermission>
#endif

namespace platform {

WebPage::WebPage(QObject* parent) : QWebEnginePage(SharedWebProfile(), parent) {
    // A forum has no use for the desktop's notifications, the position, the camera, the
    // microphone, the screen, the pointer or the clipboard: every request is answered at
    // once (left unanswered, the page would wait for good), and always with no.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    connect(this, &QWebEnginePage::permissionRequested, this,
            [](QWebEnginePermission permission) { permission.deny(); });
#else
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
#endif
    connect(this, &QWebEnginePage::fullScreenRequested, this,
            [](QWebEngineFullScreenRequest request) { request.reject(); });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
}

QWebEnginePage* WebPage::createWindow(WebWindowType) {
    // Tabs, background tabs and dialogs alike get a plain window: the program has no tabs.
    // The window shares the profile, so a forum's logged-in popups keep their session.
    auto* popup = new PopupWindow;
    popup->show();
    emit newWindowOpened();
    return popup->page();
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                       const QString&) {
    // Dropped: by default the engine prints them to the program's error output with the
    // page's address, and they carry whatever the page knows (addresses, cookies, typed text).
}

} // namespace platform
