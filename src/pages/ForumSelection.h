#pragma once
// Jumping to a page by its name through the forum combo box, and the hide operations it uses.

class Form主页;

namespace 保存模块 {

// Shows and loads every page whose name equals the combo box's text.
void SelectForum(Form主页& form);
// Hides the start page's address label, address box and go button.
void HideStartAddressRow(Form主页& form);
// Each hides the page slot frames of one fixed group: 0-10, 11-20, 21-30, 31-40, 41-50.
void HidePageGroup1(Form主页& form);
void HidePageGroup2(Form主页& form);
void HidePageGroup3(Form主页& form);
void HidePageGroup4(Form主页& form);
void HidePageGroup5(Form主页& form);

} // namespace 保存模块
