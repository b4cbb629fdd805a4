#pragma once
// Find in the page in front: the find bar searches the page as the user types, moves from
// match to match, and tells which match is shown of how many.
#include <QString>

namespace platform {
class IWebBrowser2;
}
class Form主页;

// Ctrl+F: opens the bar for the page in front with its text selected, and searches again
// for a text already there.
void OpenFindBar(Form主页& form);
// Enter or F3 (forward), Shift+Enter or Shift+F3 (backward): the next or previous match. With
// the bar closed, the key opens it.
void FindAgain(Form主页& form, bool backward);
// The user changed the text: the search starts over from the top of the page.
void FindTextEdited(Form主页& form);
// Esc or the close button: the bar goes, the highlight in `page` with it, and the page in
// front gets the keyboard back.
void CloseFindBar(Form主页& form, platform::IWebBrowser2* page);
// The outcome of a search in `page`, shown while the bar searches that page.
void ShowFindResult(Form主页& form, const platform::IWebBrowser2* page, int activeMatch,
                    int numberOfMatches);

inline const QString kNoMatch = QStringLiteral("无匹配");
inline QString MatchText(int activeMatch, int numberOfMatches) {
    return QStringLiteral("第 %1 个，共 %2 个").arg(activeMatch).arg(numberOfMatches);
}
