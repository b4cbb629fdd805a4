#include "platform/desktop/WindowHandles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace platform {

HWND WindowHandle(QWidget* window) {
    return static_cast<HWND>(window->winId());
}

QWidget* WindowFromHandle(HWND handle) {
    if (handle == 0) return nullptr;
    // Compared as handles: on Wayland a window's id is wider than a handle.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->testAttribute(Qt::WA_WState_Created) && WindowHandle(window) == handle)
            return window;
    return nullptr;
}

namespace {

// WM_HINTS: nine 32-bit words; the flags say which are set.
constexpr std::uint32_t kHintsWords = 9;
constexpr int kHintsFlags = 0, kHintsInitialState = 2;
constexpr std::uint32_t kStateHint = 2, kNormalState = 1;

// A window withdrawn while minimised keeps "start iconic" in its WM_HINTS, and Qt maps the
// window as soon as it leaves the minimised state, before its show writes the hints again:
// the window manager may take the window on as iconic, and its report of that makes the
// program hide the window once more. The hints say "normal" before anything is mapped.
void StartInNormalState(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, kHintsWords),
        nullptr);
    if (!reply) return;
    std::uint32_t hints[kHintsWords] = {};
    if (reply->format == 32)
        std::memcpy(hints, xcb_get_property_value(reply),
                    std::min<std::size_t>(sizeof hints, xcb_get_property_value_length(reply)));
    std::free(reply);
    hints[kHintsFlags] |= kStateHint;
    hints[kHintsInitialState] = kNormalState;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS,
                        32, kHintsWords, hints);
    xcb_flush(connection);
}

void ShowNormal(QWidget* window) {
    if (!window->isVisible()) {
        const QRect normal = window->normalGeometry();
        const bool enlarged = window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        StartInNormalState(window);
        window->setWindowState(Qt::WindowNoState);
        if (enlarged && normal.isValid()) window->setGeometry(normal);
    }
    window->show();
    window->setWindowState(Qt::WindowNoState);
}

} // namespace

bool ShowWindow(HWND handle, int command) {
    QWidget* window = WindowFromHandle(handle);
    if (!window) return false;
    switch (command) {
    case SW_HIDE:
        window->hide();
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
