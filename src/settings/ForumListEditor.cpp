// The forum list in the toolbox panel: every edit reaches its page slot at once, and the
// panel's three buttons.
#include "app/MainForm.h"
#include "app/Wiring.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Not "about:blank": the forum list has always written it with a blank after the colon.
const QString kBlankPage = QStringLiteral("about: blank");

bool IsForum(int index) {
    return index >= 0 && index < kPageSlots;
}

// An address edit becomes the page slot's stored address; nothing is loaded.
void Text2_Change(Form主页& f, int index) {
    if (IsForum(index)) f.Text新加[index]->setText(f.Text2[index]->text());
}

// A name edit becomes the page slot's frame caption; the settings cells 51 to 55 are no
// forums and change nothing.
void Text3_Change(Form主页& f, int index) {
    if (IsForum(index)) f.Frame1另加[index]->setTitle(f.Text3[index]->text());
}

void Command2_Click(Form主页& f, int index) {
    switch (index) {
    case 0: // "全部论坛空白页": each assignment runs the address propagation as typing does
        for (QLineEdit* address : f.Text2)
            address->setText(kBlankPage);
        break;
    case 1: // "主页设置为空白页"
        f.Tex原主页[1]->setText(kBlankPage);
        break;
    case 2: // "关闭"
        f.Frame1工具->hide();
        f.Frame1->setTitle(f.Text3[0]->text());
        f.Frame1->show();
        f.Combo1->show();
        platform::MsgBox(QStringLiteral("请重新启动页面，或点击“打开论坛”按扭"));
        break;
    default:
        break;
    }
}
} // namespace

void WireForumListEditor(Form主页& f) {
    for (int i = 0; i < int(f.Text2.size()); ++i)
        QObject::connect(f.Text2[i], &QLineEdit::textChanged, &f, [&f, i] { Text2_Change(f, i); });
    for (int i = 0; i < int(f.Text3.size()); ++i)
        QObject::connect(f.Text3[i], &QLineEdit::textChanged, &f, [&f, i] { Text3_Change(f, i); });
    for (int i = 0; i < int(f.Command2.size()); ++i)
        QObject::connect(f.Command2[i], &QPushButton::clicked, &f,
                         [&f, i] { Command2_Click(f, i); });
}
