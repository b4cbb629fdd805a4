#include "bosskey/HotkeyCapture.h"

#include "bosskey/HotkeyWatch.h"
#include "form/Cells.h"
#include "form/Form.h"
#include "platform/desktop/Hotkeys.h"
#include "platform/desktop/VirtualKeys.h"

#include "platform/desktop/StatusBar.h"
#include <QLineEdit>

namespace {

struct Modifiers {
    const char* prefix;
    unsigned flags; // RegisterHotKey encoding
};

// Indexed by the modifier mask: bit 1 Shift, 2 Ctrl, 4 Alt.
constexpr Modifiers kModifierTable[] = {
    {"", 0},
    {"Shift + ", platform::MOD_SHIFT},
    {"Ctrl + ", platform::MOD_CONTROL},
    {"Ctrl + Shift + ", platform::MOD_CONTROL | platform::MOD_SHIFT},
    {"Alt + ", platform::MOD_ALT},
    {"Shift + Alt + ", platform::MOD_SHIFT | platform::MOD_ALT},
    {"Ctrl + Alt + ", platform::MOD_CONTROL | platform::MOD_ALT},
    {"Ctrl + Shift + Alt + ", platform::MOD_CONTROL | platform::MOD_SHIFT | platform::MOD_ALT},
};
constexpr int kModifierBits = 7;

constexpr int kKeyA = platform::kVirtualKeyA, kKeyZ = platform::kVirtualKeyA + 25;
constexpr int kFunctionKeys = 12;
constexpr int kNumpadKeys = 10;

// The display name of a key that can be captured; empty for every other key.
QString KeyName(int keyCode) {
    if (keyCode >= kKeyA && keyCode <= kKeyZ) return QString(QChar(keyCode));
    if (keyCode >= platform::VK_F1 && keyCode < platform::VK_F1 + kFunctionKeys)
        return QStringLiteral("F%1").arg(keyCode - platform::VK_F1 + 1);
    if (keyCode == platform::VK_NUMLOCK) return QStringLiteral("Num-Lock");
    if (keyCode >= platform::VK_NUMPAD0 && keyCode < platform::VK_NUMPAD0 + kNumpadKeys)
        return QStringLiteral("Numpad %1").arg(keyCode - platform::VK_NUMPAD0);
    return {};
}

} // namespace

void Text4_KeyDown(Form主页& f, int KeyCode, int Shift) {
    const Modifiers& held = kModifierTable[Shift & kModifierBits];
    f.Text4->setText(QString::fromLatin1(held.prefix));

    const QString name = KeyName(KeyCode);
    if (!name.isEmpty()) {
        f.Text4->setText(f.Text4->text() + name);
        HotkeyRegistration(f, KeyCode, held.flags);
        return;
    }
    if (KeyCode == platform::VK_ESCAPE) {
        f.Text4->setText(QStringLiteral("未设置热键"));
        f.watchStop = true;
    } else if ((Shift & kModifierBits) == 0) {
        f.Text4->setText(QStringLiteral("不支持该热键"));
        f.watchStop = true;
    }
}

void ShowDesktopTrigger(Form主页& f, const QString& description) {
    const QString shown = description.isEmpty() ? QStringLiteral("未设置热键") : description;
    f.Text4->setText(shown);
    f.stateBar->setPanelText(kStatePanel, QStringLiteral("桌面设定的热键：") + shown);
}
