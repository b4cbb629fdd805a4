#pragma once
class Form主页;

// Connects the control button row and the menu bar's items to their commands.
void WireCommands(Form主页& form);
