#pragma once
// The settings-store module: procedures without arguments that act on the one main window.

namespace 保存模块 {

// Settings files (beside the executable).
void LoadForumList();
void LoadComboList();
void SaveForumList();
void SaveComboList();

// Page set.
void LayoutPageSlots();
void FillPageSlots();
void ShowStartPage();

} // namespace 保存模块
