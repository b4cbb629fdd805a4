#pragma once
// The forum list in the toolbox panel: every edit reaches its page slot at once, and the
// panel's three buttons.
class Form主页;

// An address edit becomes the page slot's stored address; nothing is loaded.
void Text2_Change(Form主页& form, int index);
// A name edit becomes the page slot's frame caption; the settings cells 51 to 55 are no
// forums and change nothing.
void Text3_Change(Form主页& form, int index);
// The panel's buttons: 0 "全部论坛空白页", 1 "主页设置为空白页", 2 "关闭".
void Command2_Click(Form主页& form, int index);
