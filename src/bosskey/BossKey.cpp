#include "app/Wiring.h"
#include "app/MainForm.h"
#include "bosskey/HotkeyLock.h"

#include <QCheckBox>

void WireBossKey(Form主页& f) {
    QObject::connect(f.Check2, &QCheckBox::toggled, &f, [&f] { Check2_Click(f); });
}
