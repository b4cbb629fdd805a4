#include "platform/desktop/WindowHandles.h"

#include "platform/desktop/WindowSystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>
#include <xcb/xcb.h>

namespace platform {

namespace {

bool OnX11() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>() != nullptr;
}

// Elsewhere than on X11 (a Wayland window) a window's id names its current surface, which a
// hidden window gives up and gets anew when shown: a handle kept while hidden would name
// nothing. Such windows get a number of their own for as long as they live.
HWND NumberOf(QWidget* window) {
    static constexpr char kNumber[] = "pellorinWindowNumber";
    static HWND lastNumber = 0;
    const QVariant number = window->property(kNumber);
    if (number.isValid()) return number.value<HWND>();
    window->setProperty(kNumber, QVariant::fromValue(++lastNumber));
    return lastNumber;
}

} // namespace

HWND WindowHandle(QWidget* window) {
    const WId id = window->winId(); // also makes the native window, which lookups need
    return OnX11() ? static_cast<HWND>(id) : NumberOf(window);
}

QWidget* WindowFromHandle(HWND handle) {
    if (handle == 0) return nullptr;
    // Compared as handles: on Wayland a window's handle is not its id.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->testAttribute(Qt::WA_WState_Created) && WindowHandle(window) == handle)
            return window;
    return nullptr;
}

namespace {

// WM_HINTS: nine 32-bit words; the flags say which are set.
constexpr std::uint32_t kHintsWords = 9;
constexpr int kHintsFlags = 0, kHintsInitialState = 2;
constexpr std::uint32_t kStateHint = 2;
// The window states of WM_HINTS and of the window manager's WM_STATE.
constexpr std::uint32_t kNormalState = 1, kIconicState = 3;

// The X server's connection; null off X11.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Reads up to `words.size()` 32-bit words of a window's property into `words`; words the
// property lacks (or all, if it is not made of 32-bit words) are left as they are. False when
// the server gave no answer.
bool ReadWords(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t type, std::span<std::uint32_t> words) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, property, type, 0, std::uint32_t(words.size())),
        nullptr);
    if (!reply) return false;
    if (reply->format == 32)
        std::memcpy(words.data(), xcb_get_property_value(reply),
                    std::min<std::size_t>(words.size_bytes(),
                                          std::size_t(xcb_get_property_value_length(reply))));
    std::free(reply);
    return true;
}

// The atom of `name`; XCB_ATOM_NONE when the server has none by that name and `onlyIfExists`,
// or on error.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name, bool onlyIfExists) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// A window withdrawn while minimised keeps "start iconic" in its WM_HINTS, and Qt maps the
// window as soon as it leaves the minimised state, before its show writes the hints again:
// the window manager may take the window on as iconic, and its report of that makes the
// program hide the window once more. The hints say "normal" before anything is mapped.
void StartInNormalState(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    std::uint32_t hints[kHintsWords] = {};
    if (!ReadWords(connection, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints)) return;
    hints[kHintsFlags] |= kStateHint;
    hints[kHintsInitialState] = kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, kHintsWords, hints);
    xcb_flush(connection);
}

// On a Wayland session the boss key (through the desktop's portal) and the show command reach
// the program without an input event of its own, so the compositor's focus-stealing
// prevention would map the window behind the one the user works in. Asked for as a taskbar
// asks (source 2 of _NET_ACTIVE_WINDOW), the window manager brings it to the front with the
// keyboard focus.
void ActivateAsTaskbar(QWidget* window) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return;
    const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW", false);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (activeWindow == XCB_ATOM_NONE || !screen) return;
    constexpr std::uint32_t kFromTaskbar = 2;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window->winId());
    request.type = activeWindow;
    request.data.data32[0] = kFromTaskbar;
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

// Where a window's contents were, in its normal state, when the program hid it. The window
// manager, taking its frame away, leaves the contents where the frame was, and Qt takes that
// as the window's place: a window that Qt once placed by its contents would come back a
// title bar's height higher each time.
constexpr char kPlaceWhenHidden[] = "pellorinPlaceWhenHidden";

void Hide(QWidget* window) {
    if (window->isVisible()) window->setProperty(kPlaceWhenHidden, window->normalGeometry());
    window->hide();
}

void ShowNormal(QWidget* window) {
    // Wayland neither tells a program that its window was minimised nor lets it bring the
    // window back from there; a window mapped anew comes in its normal state.
    if (RunsOnWayland() && window->isVisible()) window->hide();
    if (!window->isVisible()) {
        // A window minimised while maximised comes back at the place and size it had before
        // it was maximised.
        QRect place = window->property(kPlaceWhenHidden).toRect();
        if (!place.isValid() &&
            window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            place = window->normalGeometry();
        StartInNormalState(window);
        window->setWindowState(Qt::WindowNoState);
        if (place.isValid()) window->setGeometry(place);
    }
    window->show();
    window->setWindowState(Qt::WindowNoState);
    if (WaylandSession()) ActivateAsTaskbar(window);
}

} // namespace

bool MinimisedOnScreen(HWND handle) {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return true;
    if (handle == 0) return false;
    const xcb_atom_t wmState = Atom(connection, "WM_STATE", true);
    if (wmState == XCB_ATOM_NONE) return false; // no window manager ever set one
    std::uint32_t state[1] = {};
    return ReadWords(connection, handle, wmState, wmState, state) && state[0] == kIconicState;
}

bool ShowWindow(HWND handle, int command) {
    QWidget* window = WindowFromHandle(handle);
    if (!window) return false;
    switch (command) {
    case SW_HIDE:
        Hide(window);
        break;
    case SW_SHOWNORMAL:
        ShowNormal(window);
        break;
    default:
        break;
    }
    return true;
}

} // namespace platform
