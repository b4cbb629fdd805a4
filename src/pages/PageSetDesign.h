#pragma once
#include "platform/WebBrowser.h"

class Form主页;

// Makes the page slots, the start page with its address row and the combo box on the
// top line, as the window's design places them.
void BuildPageSet(Form主页& form, const platform::BrowserFactory& makeBrowser);

// Draws overlapping frames and the top line's controls in their fixed stacking order.
void ApplyStackingOrder(Form主页& form);
