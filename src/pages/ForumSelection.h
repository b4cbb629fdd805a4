#pragma once
// Jumping to a page by its name through the forum combo box, and the hide operations it uses.

namespace 保存模块 {

// Shows and loads every page whose name equals the combo box's text.
void SelectForum();
// Hides the start page's address label, address box and go button.
void HideStartAddressRow();
// Each hides the page slot frames of one fixed group: 0-10, 11-20, 21-30, 31-40, 41-50.
void HidePageGroup1();
void HidePageGroup2();
void HidePageGroup3();
void HidePageGroup4();
void HidePageGroup5();

} // namespace 保存模块
