#pragma once
class Form主页;

// Makes the toolbox panel: the forum list in two columns, the settings cells, the boss-key
// capture box with its lock box, and the panel's buttons.
void BuildToolbox(Form主页& form);
