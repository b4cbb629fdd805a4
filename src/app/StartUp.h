#pragma once
class Form主页;

// Start-up, before the window shows: the one-copy check, the settings files, the page set,
// the return to the start page, the pulse, the toolbox panel and the boss key's lock.
// Returns false when the program is to end at once.
bool Form_Load(Form主页& form);
