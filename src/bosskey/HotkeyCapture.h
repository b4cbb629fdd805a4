#pragma once
#include <QString>
class Form主页;

// Key-down in the capture box: names the combination in the box and, for a key of the
// key-name table, registers it as the boss key; Esc or an unsupported plain key ends the
// watch. `KeyCode` is the virtual-key code, `Shift` the modifier mask (1 Shift, 2 Ctrl,
// 4 Alt).
void Text4_KeyDown(Form主页& form, int KeyCode, int Shift);

// A desktop that binds the boss key itself (the global-shortcuts portal) may give it another
// trigger than the one captured, or none, and the user may change it there: the capture box
// and the status bar then say what the desktop reports.
void ShowDesktopTrigger(Form主页& form, const QString& description);
