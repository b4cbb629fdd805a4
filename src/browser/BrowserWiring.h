#pragma once
class Form主页;

// Connects every browser's download and progress events to the status bar's handlers.
void WireBrowserHost(Form主页& form);
