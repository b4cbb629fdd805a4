#pragma once
// Which of Qt's window-system plugins the program runs on. The window states, the tray, the
// key grabs and the rest are X11's; on a Wayland session that also offers an X display
// (XWayland) the program takes X11 unless the user named a platform.
#include <vector>

namespace platform {

// The arguments for the application object: main()'s own, with "-platform xcb" added when
// the session is Wayland with an X display and neither QT_QPA_PLATFORM nor -platform chose
// one (then, on Qt 6.8 and later, without XInput 2, which crashes there on XWayland). The
// strings live as long as this object, which must outlive the application object.
class WindowSystemArguments {
  public:
    WindowSystemArguments(int argc, char** argv);
    int& argc() { return argc_; }
    char** argv() { return argv_.data(); }
    bool xcbChosen() const { return xcbChosen_; }
    // Call once the application object exists: the environment is the user's again.
    void applicationMade();

  private:
    std::vector<char*> argv_;
    int argc_;
    bool xcbChosen_ = false;
    bool xInput2Off_ = false;
};

// Whether the program runs on a Wayland compositor of its own (Qt's "wayland" plugin).
bool RunsOnWayland();

// Whether the desktop session is a Wayland one, whichever plugin the program runs on.
bool WaylandSession();

} // namespace platform
