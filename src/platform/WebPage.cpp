#include "platform/WebPage.h"

#include "platform/PopupWindow.h"
#include "platform/WebEngineSetup.h"

namespace platform {

WebPage::WebPage(QObject* parent) : QWebEnginePage(SharedWebProfile(), parent) {}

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
