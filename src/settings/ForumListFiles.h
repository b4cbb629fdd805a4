#pragma once
// web.ini and wang.dat: the forum list with the settings cells, and the combo box entries.
class Form主页;

namespace 保存模块 {

// Reads web.ini into the home entry, the forum list, the settings cells and the boss key's
// name. A missing file leaves the design values; an unreadable one is told and never
// overwritten in this run.
void LoadForumList(Form主页& form);
// Adds wang.dat's lines to the combo box's list.
void LoadComboList(Form主页& form);
// Write the files back; a file that cannot be written is told once and left as it was.
void SaveForumList(Form主页& form);
void SaveComboList(Form主页& form);

} // namespace 保存模块
