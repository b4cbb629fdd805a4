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

} // namespace platform
