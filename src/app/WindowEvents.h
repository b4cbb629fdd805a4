#pragma once
// The window's own events: a close request saves and hides into the tray, and every change
// of size or state goes to the tray handling and the proportional resize.
class Form主页;
class resize;

// Handles the form's close request, state changes and inner resizes from now on.
void WireWindowEvents(Form主页& form);

// The form's proportional-resize object (made by WireWindowEvents).
::resize& Resizer(Form主页& form);

// The close path: saves both settings files, minimises and adds the tray icon.
void Form_Unload(Form主页& form);
