#include "platform/web/WebPage.h"

#include "platform/web/PageDialogs.h"
#include "platform/web/PageSite.h"
#include "platform/web/PopupWindow.h"
#include "platform/web/SiteZoom.h"
#include "platform/web/WebEngineSetup.h"

#include <QCoreApplication>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineView>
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

    // The engine keeps a page's zoom from one load to the next, whatever site comes; each
    // site's zoom is set again at every change of address (the engine then takes it to a
    // new renderer too) and at every load's end. A page that shows no site yet (a new view)
    // takes the zoom of the site it goes to as the load starts, which most often has its
    // first page laid out at it already. A page that shows a site keeps that site's zoom
    // while the next one loads: the old page does not jump meanwhile, and a page of another
    // site that comes in a renderer of its own may show for a moment at another zoom.
    connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& load) {
        if (load.status() == QWebEngineLoadingInfo::LoadStartedStatus &&
            SiteZoomKey(url()).isEmpty())
            showSiteZoom(load.url());
    });
    connect(this, &QWebEnginePage::urlChanged, this, &WebPage::showSiteZoom);
    connect(this, &QWebEnginePage::loadFinished, this, [this] { showSiteZoom(url()); });
    connect(&SiteZooms::instance(), &SiteZooms::changed, this, [this](const QString& site) {
        if (site == SiteZoomKey(url())) showSiteZoom(url());
    });
}

void WebPage::showSiteZoom(const QUrl& address) {
    const qreal factor = SiteZoomPercent(address) / qreal(kNormalZoomPercent);
    if (!qFuzzyCompare(zoomFactor(), factor)) setZoomFactor(factor);
}

void WebPage::zoomSite(ZoomStep step) {
    if (SiteZoomKey(url()).isEmpty()) return;
    const int percent = SteppedZoomPercent(SiteZoomPercent(url()), step);
    SetSiteZoomPercent(url(), percent);
    emit userZoomed(percent);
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

void WebPage::setWaitingDownloads(const QStringList& names) {
    if (names == waitingDownloads_) return;
    waitingDownloads_ = names;
    emit waitingDownloadsChanged();
}

// A page out of sight (behind another page slot, or in a window hidden in the tray or
// minimised) must not reach the user: its dialogs are answered at once as if dismissed.
// A message does not wait for the user: the page's script goes on at once. One message
// of a page at a time, so a page cannot pile windows up; it loses those it sends meanwhile.
void WebPage::javaScriptAlert(const QUrl& origin, const QString& message) {
    if (PageOnScreen(this) && !openMessage_)
        openMessage_ = ShowPageMessage(QWebEngineView::forPage(this), origin, message);
}

bool WebPage::javaScriptConfirm(const QUrl& origin, const QString& message) {
    if (!PageOnScreen(this)) return false;
    // The engine's own wording of the leave-page question, in the program's language.
    const QString leaving = QCoreApplication::translate(
        "QWebEnginePage",
        "Are you sure you want to leave this page? Changes that you made may not be saved.");
    return AskForPage(QWebEngineView::forPage(this), origin, PageDialogKind::Confirm,
                      message == leaving
                          ? QStringLiteral("要离开此页面吗？您所做的更改可能不会保存。")
                          : message);
}

bool WebPage::javaScriptPrompt(const QUrl& origin, const QString& message,
                               const QString& defaultValue, QString* result) {
    if (!PageOnScreen(this)) return false;
    QString text = defaultValue;
    const bool accepted =
        AskForPage(QWebEngineView::forPage(this), origin, PageDialogKind::Prompt, message, &text);
    if (accepted && result) *result = text;
    return accepted;
}

} // namespace platform
