#include "bosskey/BossKeyWiring.h"

#include "bosskey/HotkeyCapture.h"
#include "bosskey/HotkeyLock.h"
#include "bosskey/HotkeyWatch.h"
#include "form/Form.h"
#include "platform/desktop/Hotkeys.h"
#include "platform/desktop/VirtualKeys.h"
#include "platform/desktop/WindowHandles.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Hands every key-down of the capture box to the capture, then lets the box handle the key
// as usual, except that a combination with Ctrl or Alt types no character. Shortcuts of the
// window's menus are held back while the box has the focus, so that a combination such as F1 or
// Ctrl+P reaches the capture instead of a menu command.
class CaptureKeys : public QObject {
  public:
    CaptureKeys(Form主页& form) : QObject(form.Text4), form_(form) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            Text4_KeyDown(form_, platform::VirtualKeyCode(key), platform::ShiftState(key));
            // A key combined with Ctrl or Alt is a combination, not typing: the box shows its
            // name and nothing more. (X11 gives Alt+A the text "a".)
            if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier) &&
                !key.text().isEmpty() && key.text().at(0).isPrint())
                return true;
        }
        return false;
    }

  private:
    Form主页& form_;
};

} // namespace

void WireBossKey(Form主页& f) {
    QObject::connect(f.Check2, &QCheckBox::toggled, &f, [&f] { Check2_Click(f); });
    f.Text4->installEventFilter(new CaptureKeys(f));
    QObject::connect(f.Command3, &QPushButton::clicked, &f, [&f] { Command3_Click(f); });
    // Hotkey messages start the restore action only while a watch runs. The message is
    // addressed to this window whatever its identifier: every registration of the window
    // shares kHotkeyId.
    QObject::connect(&platform::HotkeyMessages(), &platform::HotkeyMessageQueue::hotkey, &f,
                     [&f](platform::HWND window, int) {
                         if (window == platform::WindowHandle(&f) && WatchActive(f))
                             f.Command3->click();
                     });
    QObject::connect(&platform::HotkeyMessages(), &platform::HotkeyMessageQueue::triggerDescribed,
                     &f, [&f](platform::HWND window, int, const QString& description) {
                         if (window == platform::WindowHandle(&f))
                             ShowDesktopTrigger(f, description);
                     });
}
