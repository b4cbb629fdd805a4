#pragma once
class Form主页;

// Makes the status bar with its six panels and the progress bar over it.
void BuildStatusBar(Form主页& form);
