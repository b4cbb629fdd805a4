#include "pages/ForumSelection.h"

#include "pages/Navigation.h"

#include "app/MainForm.h"
#include "app/Wiring.h"
#include "platform/MessageBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kSetForumButton = 1;
constexpr int kPageGroups = 5;

// The first and last page slot of group 1 to 5: the first group has eleven slots.
struct PageGroup {
    int first, last;
};
constexpr PageGroup kGroups[kPageGroups] = {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 50}};

int GroupOf(int slot) {
    for (int g = 0; g < kPageGroups; ++g)
        if (slot <= kGroups[g].last) return g;
    return kPageGroups - 1;
}

void HidePageGroup(int group) {
    Form主页& f = *Form主页::instance();
    for (int i = kGroups[group].first; i <= kGroups[group].last; ++i)
        f.Frame1另加[i]->hide();
}

void (*const kHideGroup[kPageGroups])() = {保存模块::HidePageGroup1, 保存模块::HidePageGroup2,
                                           保存模块::HidePageGroup3, 保存模块::HidePageGroup4,
                                           保存模块::HidePageGroup5};
} // namespace

namespace 保存模块 {

void HideStartAddressRow() {
    Form主页& f = *Form主页::instance();
    f.Text原始地址->hide();
    f.Label1[0]->hide();
    f.Command原始按扭->hide();
}

void HidePageGroup1() {
    HidePageGroup(0);
}
void HidePageGroup2() {
    HidePageGroup(1);
}
void HidePageGroup3() {
    HidePageGroup(2);
}
void HidePageGroup4() {
    HidePageGroup(3);
}
void HidePageGroup5() {
    HidePageGroup(4);
}

void SelectForum() {
    Form主页& f = *Form主页::instance();
    const QString name = f.Combo1->currentText();
    if (name.isEmpty()) {
        platform::MsgBox(QStringLiteral("请设置论坛名称"));
        f.Com控制按扭[kSetForumButton]->click();
        return;
    }

    QWidget* front = nullptr; // the page that ends in front
    // Every equal name is shown and loaded in turn, so with duplicates the highest slot ends
    // in front; a forum match never touches the start page frame.
    if (name == f.Tex原主页[0]->text()) {
        HideStartAddressRow();
        for (auto hide : kHideGroup)
            hide();
        f.browser->Navigate(f.Tex原主页[1]->text());
        f.Frame1->show();
        front = f.browser;
    }
    for (int i = 0; i < kPageSlots; ++i) {
        if (name != f.Text3[i]->text()) continue;
        HideStartAddressRow();
        f.WebBrowser新加[i]->Navigate(f.Text新加[i]->text());
        const int group = GroupOf(i);
        f.Frame1另加[i]->show();
        for (int other = kGroups[group].first; other <= kGroups[group].last; ++other)
            if (other != i) f.Frame1另加[other]->hide();
        for (int g = 0; g < kPageGroups; ++g)
            if (g != group) kHideGroup[g]();
        front = f.WebBrowser新加[i];
    }
    if (front) FocusFrontPage(f, front);
}

} // namespace 保存模块

void WireSelection(Form主页& f) {
    // Only picking an entry of the list selects. Finishing an edit (Enter, or leaving the
    // field) neither selects an entry that resembles the typed text nor adds it to the
    // list, which changes only at the next start.
    f.Combo1->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* edit = f.Combo1->lineEdit())
        QObject::disconnect(edit, &QLineEdit::editingFinished, f.Combo1, nullptr);
    QObject::connect(f.Combo1, &QComboBox::activated, &f, [] { 保存模块::SelectForum(); });
}
