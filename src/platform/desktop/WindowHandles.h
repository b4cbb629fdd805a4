#pragma once
// Top-level windows under their handles, and the show operation on a handle.
#include <cstdint>

class QWidget;

namespace platform {

// A window's handle: the number the window system knows it by (32 bits on X11).
using HWND = std::uint32_t;

// ShowWindow commands: the ones the program gives.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

HWND WindowHandle(QWidget* window);
// The window with this handle; nullptr when none of ours has it.
QWidget* WindowFromHandle(HWND handle);

// Hiding withdraws the window from the screen and the taskbar; its place and size are kept
// for the next show. SW_SHOWNORMAL shows a window in its normal state, at the place and size
// it had before it was minimised or maximised; other commands leave the window as it is.
// Returns whether the window existed.
bool ShowWindow(HWND window, int command);

// Whether the window system holds the window minimised now. On X11 that is the window
// manager's WM_STATE saying "iconic"; elsewhere the toolkit's word is all there is, and this
// says yes.
bool MinimisedOnScreen(HWND window);

} // namespace platform
