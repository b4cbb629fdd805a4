#pragma once
class Form主页;

// Key-down in the capture box: names the combination in the box and, for a key of the
// key-name table, registers it as the boss key; Esc or an unsupported plain key ends the
// watch. `KeyCode` is the virtual-key code, `Shift` the modifier mask (1 Shift, 2 Ctrl,
// 4 Alt).
void Text4_KeyDown(Form主页& form, int KeyCode, int Shift);
