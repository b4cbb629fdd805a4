#include "platform/Hotkeys.h"

#include "platform/X11KeyGrabs.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform {

namespace {
RegisterHotKeyHandler& TestingHandler() {
    static RegisterHotKeyHandler handler;
    return handler;
}
} // namespace

bool RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    if (TestingHandler()) return TestingHandler()(window, id, modifiers, virtualKey);
    X11KeyGrabs* grabs = X11KeyGrabs::instance();
    return grabs && grabs->grab(window, id, modifiers, virtualKey);
}

HotkeyMessageQueue& HotkeyMessages() {
    static QPointer<HotkeyMessageQueue> queue;
    if (!queue) queue = new HotkeyMessageQueue(QCoreApplication::instance());
    return *queue;
}

void PostHotkeyMessage(HWND window, int id) {
    HotkeyMessageQueue* queue = &HotkeyMessages();
    QMetaObject::invokeMethod(
        queue, [queue, window, id] { emit queue->hotkey(window, id); }, Qt::QueuedConnection);
}

void SetRegisterHotKeyHandlerForTesting(RegisterHotKeyHandler handler) {
    TestingHandler() = std::move(handler);
}

} // namespace platform
