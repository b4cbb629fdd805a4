#include "pages/PageWiring.h"

#include "form/Form.h"
#include "pages/ForumSelection.h"
#include "pages/Navigation.h"
#include "pages/OpeningPages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

void WireNavigation(Form主页& f) {
    for (int i = 0; i < kPageSlots; ++i) {
        QObject::connect(f.Comm下页[i], &QPushButton::clicked, &f,
                         [&f, i] { Comm下页_Click(f, i); });
        QObject::connect(f.Comman上页[i], &QPushButton::clicked, &f,
                         [&f, i] { Comman上页_Click(f, i); });
    }
}

void WireOpening(Form主页& f) {
    QObject::connect(f.Text原始地址, &QLineEdit::textChanged, &f,
                     [&f] { f.Command原始按扭->setEnabled(true); });
    // Enter runs the go command itself, so it sends the address again even while the go
    // button is disabled.
    QObject::connect(f.Text原始地址, &QLineEdit::returnPressed, &f,
                     [&f] { Command原始按扭_Click(f); });
    QObject::connect(f.Command原始按扭, &QPushButton::clicked, &f,
                     [&f] { Command原始按扭_Click(f); });
    QObject::connect(f.打开论坛开关时间, &QTimer::timeout, &f, [&f] { 打开论坛开关时间_Timer(f); });
}

void WireSelection(Form主页& f) {
    // Only picking an entry of the list selects. Finishing an edit (Enter, or leaving the
    // field) neither selects an entry that resembles the typed text nor adds it to the
    // list, which changes only at the next start.
    f.Combo1->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = f.Combo1->lineEdit())
        QObject::disconnect(edit, &QLineEdit::editingFinished, f.Combo1, nullptr);
    QObject::connect(f.Combo1, &QComboBox::activated, &f, [&f] { 保存模块::SelectForum(f); });
}

} // namespace

void WirePages(Form主页& f) {
    WireNavigation(f);
    WireOpening(f);
    WireSelection(f);
}
