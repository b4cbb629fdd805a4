#pragma once
class Form主页;

// Draws overlapping controls in their fixed stacking order: the frames of the page set, the
// status bar, the control button row, the top line and the toolbox panel.
void ApplyStackingOrder(Form主页& form);
