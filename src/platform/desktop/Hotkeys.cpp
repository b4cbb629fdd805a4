#include "platform/desktop/Hotkeys.h"

#include "platform/desktop/PortalHotkeys.h"
#include "platform/desktop/X11KeyGrabs.h"
#include "platform/system/ScopedInstall.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform {

namespace {

// Chosen once, at the first registration: on a Wayland session an X11 grab hears nothing
// while a Wayland window has the focus, so the desktop's portal binds the key when it can.
IHotkeys& Real() {
    static X11Hotkeys x11;
    static IHotkeys* chosen = [] {
        const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        PortalHotkeys* portal = waylandSession ? PortalHotkeys::instance() : nullptr;
        return portal ? static_cast<IHotkeys*>(portal) : &x11;
    }();
    return *chosen;
}

} // namespace

bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    return ScopedInstall<IHotkeys>::InUse(Real()).RegisterHotKey(window, id, modifiers, virtualKey);
}

bool X11Hotkeys::RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    X11KeyGrabs* grabs = X11KeyGrabs::instance();
    return grabs && grabs->grab(window, id, modifiers, virtualKey);
}

HotkeyMessageQueue& HotkeyMessages() {
    static QPointer<HotkeyMessageQueue> queue;
    if (!queue) queue = new HotkeyMessageQueue(QCoreApplication::instance());
    return *queue;
}

void PostTriggerDescription(HWND window, int id, const QString& description) {
    HotkeyMessageQueue* queue = &HotkeyMessages();
    QMetaObject::invokeMethod(
        queue,
        [queue, window, id, description] { emit queue->triggerDescribed(window, id, description); },
        Qt::QueuedConnection);
}

void PostHotkeyMessage(HWND window, int id) {
    HotkeyMessageQueue* queue = &HotkeyMessages();
    QMetaObject::invokeMethod(
        queue, [queue, window, id] { emit queue->hotkey(window, id); }, Qt::QueuedConnection);
}

} // namespace platform
