#include "pages/Navigation.h"

#include "app/MainForm.h"
#include "settings/SaveModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void ReturnToStartPage(Form主页& f) {
    f.Text原始地址->setText(f.Tex原主页[1]->text());
    f.browser->Navigate(f.Text原始地址->text());
    f.Frame1->show();
    f.Frame1工具->hide();
    f.Combo1->show();
    保存模块::ShowStartPage();
}

namespace 保存模块 {

void ShowStartPage() {
    Form主页& f = *Form主页::instance();
    f.Frame1->show();
    for (QGroupBox* frame : f.Frame1另加)
        frame->hide();
    f.Text原始地址->show();
    f.Label1[0]->show();
    f.Command原始按扭->show();
}

} // namespace 保存模块
