#pragma once
class Form主页;

// The boss key's identifier: every registration of the window uses it.
constexpr int kHotkeyId = 49151;

// Registers the combination as a global hotkey of the window and starts a watch: from now
// on each press of any registered combination restores the window, until the watch stop
// flag is raised. The registration's result is not examined; registrations accumulate.
void HotkeyRegistration(Form主页& form, int virtualKey, int modifiers);

// Whether a watch is running: one was started and the stop flag has not been raised since.
bool WatchActive(Form主页& form);

// The restore action: show the window, then put it in its normal state.
void Command3_Click(Form主页& form);
