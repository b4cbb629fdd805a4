#pragma once
// Moving between the start page and the page slots.
#include "form/PageSetDesign.h"

#include <QString>

class Form主页;
class QWidget;

// An address that is exactly kUnsetAddress is not set yet (compared exactly: case, blanks).
inline const QString kSetAddressFirst = QStringLiteral("请先设置网址，才能正常打开页面");

// The return to the start page: reloads the start page from the home entry and brings it
// to the front (menu "打开主页", button "主页", and the end of start-up). The commands give
// it the keyboard too (HomeCommand); start-up leaves the focus where the window puts it.
void ReturnToStartPage(Form主页& form);
void HomeCommand(Form主页& form);

// The next-page and previous-page buttons of page slot `index` (0 to 50).
void Comm下页_Click(Form主页& form, int index);
void Comman上页_Click(Form主页& form, int index);

// The page brought to the front by a command takes the keyboard focus, so Page Down, Space
// and the arrow keys scroll it at once; the forum box keeps its text unselected.
void FocusFrontPage(Form主页& form, QWidget* page);

namespace 保存模块 {
// Shows the start page with its address row and hides every page slot.
void ShowStartPage(Form主页& form);
} // namespace 保存模块
