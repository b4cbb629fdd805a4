#include "bosskey/HotkeyLock.h"

#include "form/Cells.h"
#include "form/Form.h"

#include <QCheckBox>
#include <QLineEdit>

void Check2_Click(Form主页& f) {
    if (f.Check2->isChecked()) {
        f.Text3[kHotkeyLockedCell]->setText(QStringLiteral("1"));
        f.Check2->setText(QStringLiteral("已锁定热键"));
        f.Text4->setReadOnly(true);
    } else {
        f.Text3[kHotkeyLockedCell]->setText(QStringLiteral("0"));
        f.Check2->setText(QStringLiteral("请重设热键"));
        f.Text4->clear();
    }
}
