#pragma once
class Form主页;

// Connects the find bar, the zoom and the browser's keys for the page in front: their menu
// items and keys, the find bar's controls, and every browser's find and zoom outcomes.
void WirePageKeys(Form主页& form);
