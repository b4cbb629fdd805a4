#pragma once
// Each subsystem connects the events of the controls it handles. The main window calls
// these once, after every control exists.
class Form主页;

void WireBrowserHost(Form主页& form); // browser/: download events, new windows, commands
void WireNavigation(Form主页& form);  // pages/: previous and next page buttons
void WireOpening(Form主页& form);     // pages/: address row, open forum, open all, pulse
void WireCommands(Form主页& form);    // app/: control button row and menus
void WireForumListEditor(Form主页& form); // settings/: the toolbox panel's list and buttons
void WireSelection(Form主页& form);   // pages/: the forum combo box
void WireTray(Form主页& form);        // app/: the tray icon and its menu
void WireBossKey(Form主页& form);     // bosskey/: capture box and lock box

// Window events that the tray handling takes part in.
void TrayOnResize(Form主页& form);      // before the proportional resize
void TrayOnCloseRequest(Form主页& form); // after the settings were saved
