#pragma once
// The browser's keys and the zoom, for the page in front (the start page or the page slot
// shown), unlike the designed browser commands, which always act on the start page. A page
// the user cannot see is never touched.
#include "platform/web/WebBrowser.h"

#include <QString>

class Form主页;

// Alt+Left and Alt+Right: back and forward in the page's own history.
void PageBack(Form主页& form);
void PageForward(Form主页& form);
// Esc: stops the page while it loads.
void PageStop(Form主页& form);
// Esc stops the page in front only while it loads; the rest of the time the key is the
// page's own (a forum's picture viewer closes with it).
void FollowFrontPageLoading(Form主页& form);

// Ctrl+plus, Ctrl+minus, Ctrl+0 and their menu items.
void ZoomFrontPage(Form主页& form, platform::ZoomStep step);
// A page's zoom changed: the status bar's first panel shows it for a moment.
void ShowZoom(Form主页& form, int percent);

inline constexpr int kZoomShownMs = 2000;
inline QString ZoomText(int percent) {
    return QStringLiteral("缩放：%1%").arg(percent);
}
