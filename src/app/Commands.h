#pragma once
// The commands of the control button row and the menu bar.
class Form主页;

// The button of the control button row with this index (0 to 10); others do nothing.
void Com控制按扭_Click(Form主页& form, int index);

// "设置论坛": opens the toolbox panel with the forum list.
void SetForum(Form主页& form);
