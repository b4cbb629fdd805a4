#pragma once
// System-wide hotkeys of a window: a key combination that reaches the window as a hotkey
// message whichever program has the keyboard focus.
#include "platform/WindowHandles.h"

#include <QObject>
#include <functional>

namespace platform {

// RegisterHotKey modifier flags.
constexpr unsigned MOD_ALT = 1;
constexpr unsigned MOD_CONTROL = 2;
constexpr unsigned MOD_SHIFT = 4;

// Registers the combination (virtual-key code and modifier flags) under the identifier for
// the window. Refused (false) when another client holds the combination, when it is
// registered already, when the key has no counterpart on this keyboard, and wherever the
// window system has no global key grabs (every Qt platform but X11).
bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey);

// Each press of a registered combination posts one hotkey message to its window.
class HotkeyMessageQueue : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void hotkey(platform::HWND window, int id);
};
HotkeyMessageQueue& HotkeyMessages();

// Queues a hotkey message for the window; it arrives from the event loop.
void PostHotkeyMessage(HWND window, int id);

// In-process tests record registrations instead of grabbing keys; the handler's answer is
// the registration's result. An empty handler restores the window system's registration.
using RegisterHotKeyHandler =
    std::function<bool(HWND window, int id, unsigned modifiers, unsigned virtualKey)>;
void SetRegisterHotKeyHandlerForTesting(RegisterHotKeyHandler handler);

} // namespace platform
