#pragma once
class Form主页;

// Connects the page set's controls: each slot's previous and next buttons, the start
// page's address row, the pulse timer and the forum combo box.
void WirePages(Form主页& form);
