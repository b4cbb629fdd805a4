#pragma once
// The boss key through the desktop's global-shortcuts portal
// (org.freedesktop.portal.GlobalShortcuts). On a Wayland session an X11 key grab hears
// nothing while a Wayland window has the keyboard focus; there the desktop binds the
// combination itself and reports each press, which arrives as the same hotkey message.
#include "platform/desktop/Hotkeys.h"

#include <QString>
#include <memory>

namespace platform {

class PortalSession;

class PortalHotkeys : public IHotkeys {
  public:
    PortalHotkeys();
    ~PortalHotkeys() override;

    // Whether the session bus has a portal that offers global shortcuts (asked each time).
    static bool Offered();
    // The program's client of that portal; nullptr when it is not offered.
    static PortalHotkeys* instance();

    // Asks the desktop to bind the combination as the preferred trigger of the program's one
    // boss-key shortcut (every registration binds that same shortcut again). The answer comes
    // later: the trigger the desktop reports arrives as a trigger description, a refusal as
    // nothing. True when the request went out.
    bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) override;

  private:
    std::unique_ptr<PortalSession> session_; // made at the first registration
};

// The combination as the portal's preferred_trigger names it ("CTRL+ALT+b"); empty for a key
// that has no such name.
QString PortalTrigger(unsigned modifiers, unsigned virtualKey);

} // namespace platform
