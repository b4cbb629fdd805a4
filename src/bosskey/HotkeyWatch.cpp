#include "bosskey/HotkeyWatch.h"

#include "app/MainForm.h"
#include "platform/Hotkeys.h"
#include "platform/WindowHandles.h"

#include <QPushButton>

namespace {

const QString kWatchName = QStringLiteral("HotkeyWatch");

// How many watches were started since the stop flag was last raised. The watch is
// event-driven: nothing runs between hotkey messages, and raising the stop flag ends every
// watch at once.
class WatchState : public QObject {
  public:
    explicit WatchState(QObject* parent) : QObject(parent) { setObjectName(kWatchName); }
    int watches = 0;
};

WatchState& StateOf(Form主页& f) {
    if (auto* state = f.findChild<QObject*>(kWatchName, Qt::FindDirectChildrenOnly))
        return *static_cast<WatchState*>(state);
    return *new WatchState(&f);
}

} // namespace

void HotkeyRegistration(Form主页& f, int virtualKey, int modifiers) {
    f.watchStop = false;
    platform::RegisterHotKey(platform::WindowHandle(&f), kHotkeyId,
                             static_cast<unsigned>(modifiers), static_cast<unsigned>(virtualKey));
    ++StateOf(f).watches;
}

bool WatchActive(Form主页& f) {
    WatchState& state = StateOf(f);
    if (f.watchStop) state.watches = 0;
    return state.watches > 0;
}

void WatchHotkeyMessages(Form主页& f) {
    StateOf(f);
    QObject::connect(&platform::HotkeyMessages(), &platform::HotkeyMessageQueue::hotkey, &f,
                     [&f](platform::HWND window, int) {
                         // The message is addressed to this window whatever its identifier:
                         // every registration of the window shares kHotkeyId.
                         if (window == platform::WindowHandle(&f) && WatchActive(f))
                             f.Command3->click();
                     });
}

void Command3_Click(Form主页& f) {
    f.show();
    f.setWindowState(Qt::WindowNoState);
}
