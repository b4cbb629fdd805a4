#include "browser/PageCommands.h"

#include "form/Cells.h"
#include "form/Form.h"
#include "pages/FrontPage.h"
#include "platform/desktop/StatusBar.h"

#include <QAction>

void PageBack(Form主页& f) {
    if (platform::IWebBrowser2* page = FrontPage(f)) page->GoBack();
}

void PageForward(Form主页& f) {
    if (platform::IWebBrowser2* page = FrontPage(f)) page->GoForward();
}

void PageStop(Form主页& f) {
    platform::IWebBrowser2* page = FrontPage(f);
    if (page && page->Busy()) page->Stop();
}

void FollowFrontPageLoading(Form主页& f) {
    const platform::IWebBrowser2* page = FrontPage(f);
    f.pageStop->setEnabled(page && page->Busy());
}

void ZoomFrontPage(Form主页& f, platform::ZoomStep step) {
    if (platform::IWebBrowser2* page = FrontPage(f)) page->Zoom(step);
}

void ShowZoom(Form主页& f, int percent) {
    f.stateBar->flashPanelText(kStatePanel, ZoomText(percent), kZoomShownMs);
}
