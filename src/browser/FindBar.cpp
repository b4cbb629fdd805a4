#include "browser/FindBar.h"

#include "form/Form.h"
#include "pages/FrontPage.h"
#include "pages/Navigation.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// Shows the bar over the page in front with its text selected for typing over; returns that
// page, or none when no page is in front.
platform::IWebBrowser2* ShowFindBar(Form主页& f) {
    platform::IWebBrowser2* page = FrontPage(f);
    if (!page) return nullptr;
    f.findBar->show();
    f.findBar->raise();
    f.findText->setFocus(Qt::ShortcutFocusReason);
    f.findText->selectAll();
    return page;
}
} // namespace

void OpenFindBar(Form主页& f) {
    platform::IWebBrowser2* page = ShowFindBar(f);
    if (page && !f.findText->text().isEmpty()) page->FindText(f.findText->text(), false);
}

void FindAgain(Form主页& f, bool backward) {
    platform::IWebBrowser2* page = f.findBar->isHidden() ? ShowFindBar(f) : FrontPage(f);
    if (page && !f.findText->text().isEmpty()) page->FindText(f.findText->text(), backward);
}

void FindTextEdited(Form主页& f) {
    platform::IWebBrowser2* page = FrontPage(f);
    if (!page) return;
    if (f.findText->text().isEmpty()) {
        page->StopFinding();
        f.findResult->clear();
        return;
    }
    page->FindText(f.findText->text(), false);
}

void CloseFindBar(Form主页& f, platform::IWebBrowser2* page) {
    const bool hadFocus = f.findBar->isAncestorOf(QApplication::focusWidget());
    f.findBar->hide();
    f.findResult->clear();
    if (page) page->StopFinding();
    // The keyboard goes back to the page it searched, if that is still the one in front.
    if (hadFocus && page && page == FrontPage(f)) FocusFrontPage(f, page);
}

void ShowFindResult(Form主页& f, const platform::IWebBrowser2* page, int activeMatch,
                    int numberOfMatches) {
    if (f.findBar->isHidden() || page != FrontPage(f) || f.findText->text().isEmpty()) return;
    f.findResult->setText(numberOfMatches > 0 ? MatchText(activeMatch, numberOfMatches) : kNoMatch);
}
