#pragma once
class Form主页;

// Makes the control button row along the top edge, the menu bar and the hidden tray menu.
void BuildControlButtonRow(Form主页& form);
void BuildMenus(Form主页& form);
// Makes the window's keys for the page in front that no menu shows (Alt+Left, Alt+Right,
// Esc).
void BuildPageKeys(Form主页& form);
