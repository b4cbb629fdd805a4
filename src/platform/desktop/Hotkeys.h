#pragma once
// System-wide hotkeys of a window: a key combination that reaches the window as a hotkey
// message whichever program has the keyboard focus.
#include "platform/desktop/WindowHandles.h"

#include <QObject>

namespace platform {

// RegisterHotKey modifier flags.
constexpr unsigned MOD_ALT = 1;
constexpr unsigned MOD_CONTROL = 2;
constexpr unsigned MOD_SHIFT = 4;

// Registers the combination (virtual-key code and modifier flags) under the identifier for
// the window. On an X11 session (and on a Wayland one whose portal offers no global
// shortcuts) through X11 key grabs: refused (false) when another client holds the
// combination, when it is registered already, when the key has no counterpart on this
// keyboard, and wherever the program does not run on X11. On a Wayland session whose portal
// offers global shortcuts, through the portal (PortalHotkeys), which answers later.
bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey);

// What RegisterHotKey registers with. The window system's key grabs are in use unless a
// test puts its own in place (ScopedInstall<IHotkeys>) that records the registrations.
class IHotkeys {
  public:
    virtual ~IHotkeys() = default;
    virtual bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) = 0;
};

// Global key grabs on the X11 display, refused on any other.
class X11Hotkeys : public IHotkeys {
  public:
    bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) override;
};

// Each press of a registered combination posts one hotkey message to its window.
class HotkeyMessageQueue : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void hotkey(platform::HWND window, int id);
    // The desktop says which trigger it gave the window's hotkey (its own words, such as
    // "Ctrl+Alt+B"; empty when it gave none). Only the global-shortcuts portal says so.
    void triggerDescribed(platform::HWND window, int id, const QString& description);
};
HotkeyMessageQueue& HotkeyMessages();

// Queues a hotkey message for the window; it arrives from the event loop.
void PostHotkeyMessage(HWND window, int id);
void PostTriggerDescription(HWND window, int id, const QString& description);

} // namespace platform
