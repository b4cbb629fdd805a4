// Another X client for the desktop tests: maps a window that can take the keyboard focus
// and, when asked, grabs a key combination on the root window before anyone else does.
//
//   x11_test_client [--title TITLE] [--grab|--grab-unlocked KEYSYM MODIFIERS]
//   x11_test_client --ping WINDOW
//
// MODIFIERS is a "+"-separated list of ctrl, shift and alt. --grab holds the combination
// under every Num Lock and Caps Lock state, --grab-unlocked only with both locks off.
// Prints "grabbed" or "refused" for the grab, "window ID" (in decimal, as xdotool writes it) for
// the window it maps, then "ready"; afterwards one "pressed" line per press of the grabbed
// combination. Runs until killed. Tests take the window from its line rather than searching by
// name: the search walks every window and fails when one goes away during the walk.
//
// --ping sends the window's client a _NET_WM_PING and prints "pong" when the client has
// answered: it has then handled every event the X server gave it before the ping, and the
// server has carried out every request the client made before its answer.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool g_refused = false;

int RecordRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) g_refused = true;
    return 0;
}

unsigned ModifiersOf(const std::string& names) {
    unsigned mask = 0;
    if (names.find("ctrl") != std::string::npos) mask |= ControlMask;
    if (names.find("shift") != std::string::npos) mask |= ShiftMask;
    if (names.find("alt") != std::string::npos) mask |= Mod1Mask;
    return mask;
}

} // namespace

int Ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer is sent to the root window, to those who listen for its structure events.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == ClientMessage && event.xclient.window == root &&
            Atom(event.xclient.data.l[0]) == ping && Window(event.xclient.data.l[2]) == window) {
            std::puts("pong");
            return 0;
        }
    }
}

int main(int argc, char* argv[]) {
    const char* title = nullptr;
    const char* keysymName = nullptr;
    std::string modifierNames;
    bool everyLockState = true;
    Window pinged = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--ping") && i + 1 < argc)
            pinged = Window(std::strtoul(argv[++i], nullptr, 0));
        else if (!std::strcmp(argv[i], "--title") && i + 1 < argc)
            title = argv[++i];
        else if ((!std::strcmp(argv[i], "--grab") || !std::strcmp(argv[i], "--grab-unlocked")) &&
                 i + 2 < argc) {
            everyLockState = !std::strcmp(argv[i], "--grab");
            keysymName = argv[++i];
            modifierNames = argv[++i];
        }
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::puts("no display");
        return 1;
    }
    if (pinged) return Ping(display, pinged);
    const Window root = DefaultRootWindow(display);

    KeyCode keycode = 0;
    unsigned modifiers = 0;
    if (keysymName) {
        keycode = XKeysymToKeycode(display, XStringToKeysym(keysymName));
        modifiers = ModifiersOf(modifierNames);
        XSetErrorHandler(RecordRefusal);
        for (unsigned locks :
             {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            if (locks == 0 || everyLockState)
                XGrabKey(display, keycode, modifiers | locks, root, False, GrabModeAsync,
                         GrabModeAsync);
        XSync(display, False);
        std::puts(g_refused ? "refused" : "grabbed");
    }

    if (title) {
        const Window window =
            XCreateSimpleWindow(display, root, 40, 40, 200, 120, 0, 0, WhitePixel(display, 0));
        XStoreName(display, window, title);
        XSelectInput(display, window, KeyPressMask);
        XMapWindow(display, window);
        std::printf("window %lu\n", window);
    }
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress && event.xkey.keycode == keycode &&
            (event.xkey.state & (ControlMask | ShiftMask | Mod1Mask)) == modifiers) {
            std::puts("pressed");
            std::fflush(stdout);
        }
    }
}
