#pragma once
// What the desktop tests see and do on the display besides running the program: the tray
// host's icons, popup windows, colours on the screen, and synthetic input through XTEST
// (xdotool), which reaches grabs and the focused client as real input does.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace testenv {

// Writes web.ini into the program's folder before a run: the start page goes to a closed
// port on the loopback address (no other address is ever contacted), the forums are unset,
// the toolbox panel opens at start when asked, and the boss key is locked with no name.
// One line more than the program reads follows, so a saved file can be told from this one.
void WriteLoopbackForumList(const QString& path, bool openToolbox);

// Runs xdotool; true when it succeeded.
bool Xdotool(const QStringList& arguments);

// Gives the window the keyboard focus and waits until the X server says it has it; asks the
// window manager first and sets the focus directly when it declines. False after `ms`.
bool FocusWindow(const QString& windowId, int ms = 10000);

// Pings the window's client (through tests/helpers/x11_test_client) and waits for its
// answer: true once it has handled every event it had before, so a key or click that must
// change nothing has had its chance, and what the client asked of the X server is done.
bool Ping(const QString& windowId, int ms = 15000);

// Windows of the process with exactly this title, mapped or not.
QStringList WindowsNamed(qint64 pid, const QString& title);

// An icon embedded and shown in the tray host (trayer), found by the title of its window.
struct TrayIcon {
    QString id; // empty when there is no such icon
    QPoint centre;
};
TrayIcon FindTrayIcon(const QString& title);
// How many icons of the program (window class "Pellorin") the tray host holds.
int ProgramTrayIcons();

// Visible override-redirect windows (popup menus) of the process, other than `except`.
QStringList PopupWindows(qint64 pid, const QStringList& except = {});

// Whether the window manager lists the window among its clients (taskbar entries).
bool ManagedByWindowManager(const QString& windowId);

// The window's place and size on the screen.
QRect WindowGeometry(const QString& windowId);

// The centre of the screen area painted exactly in this colour; null when none is. Looks in
// one window when given one (on XWayland the root window shows nothing of the others).
QPoint FindColour(const QColor& colour, const QString& windowId = {});

} // namespace testenv
