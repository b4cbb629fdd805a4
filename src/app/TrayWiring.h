#pragma once
class Form主页;

// Connects the tray menu's items and the tray icon's messages, and keeps a window hidden in
// the tray minimised.
void WireTray(Form主页& form);
