#include "form/ToolboxDesign.h"

#include "form/Cells.h"
#include "form/DefaultAddresses.h"
#include "form/Design.h"
#include "form/Form.h"
#include "form/PageSetDesign.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using design::Element;

namespace {
const QColor kPanelColour(128, 255, 128);
const QColor kCaptureBoxColour(192, 192, 255);
const QColor kLockBoxColour(128, 255, 128);

// Row labels "1：" to "52：" take these elements of the label array, in row order.
int RowLabelIndex(int row) {
    if (row <= 6) return row + 2;   // 3 to 8
    if (row <= 37) return row + 38; // 45 to 75
    return row + 54;                // 92 to 106
}

// Rows 1 to 28 form the left column, rows 29 to 52 the right one.
double RowTop(int row) {
    if (row == 1) return 480;
    if (row <= 8) return 840 + (row - 2) * 240;
    if (row <= 28) return 2280 + (row - 8) * 270;
    return 720 + (row - 29) * 240;
}

double RowLabelLeft(int row) {
    if (row <= 9) return 240;
    return row <= 28 ? 120 : 5280;
}
} // namespace

void BuildToolbox(Form主页& f) {
    QGroupBox* panel = design::Frame(f.inner, QStringLiteral("Frame1工具"),
                                     QStringLiteral("工具箱"), {10800, 300, 10575, 8055});
    design::BackColor(panel, kPanelColour);
    panel->hide();
    f.Frame1工具 = panel;

    f.Label1[2] = design::Label(panel, Element("Label1", 2), QStringLiteral("填上网页名称："),
                                {480, 240, 1600, 225});
    f.Label1[1] = design::Label(panel, Element("Label1", 1), QStringLiteral("填上网址地址："),
                                {2160, 240, 3000, 225});

    for (int row = 1; row <= 52; ++row) {
        const int label = RowLabelIndex(row);
        f.Label1[label] =
            design::Label(panel, Element("Label1", label), QStringLiteral("%1：").arg(row),
                          {RowLabelLeft(row), RowTop(row) + 15, 360, 225});
    }

    f.Tex原主页[0] = design::TextBox(panel, Element("Tex原主页", 0), {}, {600, 480, 1455, 270});
    const QString defaultAddress = DefaultForumAddress();
    f.Tex原主页[1] =
        design::TextBox(panel, Element("Tex原主页", 1), defaultAddress, {2160, 480, 3255, 270});
    for (int i = 0; i < kPageSlots; ++i) {
        const int row = i + 2;
        const bool left = row <= 28;
        const double top = RowTop(row);
        f.Text3[i] = design::TextBox(panel, Element("Text3", i),
                                     i == 0 ? QStringLiteral("我的论坛") : QString(),
                                     {left ? 480.0 : 5640.0, top, 1600, 230});
        f.Text2[i] =
            design::TextBox(panel, Element("Text2", i), i == 0 ? defaultAddress : kUnsetAddress,
                            {left ? 2160.0 : 7320.0, top, 3000, 230});
    }

    // Settings cells: 51 is the visible open-toolbox-at-start flag, 52 to 55 are hidden.
    f.Label1[107] = design::Label(panel, Element("Label1", 107), QStringLiteral("启动打开工具箱："),
                                  {5280, 7290, 1920, 225});
    f.Text3[kOpenToolboxCell] =
        design::TextBox(panel, Element("Text3", kOpenToolboxCell), {}, {7320, 7260, 600, 270});
    const QString hiddenCells[] = {QStringLiteral("在下面一行写上“1”为自动打开页面："),
                                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
    for (int i = 52; i <= 55; ++i) {
        f.Text3[i] = design::TextBox(panel, Element("Text3", i), hiddenCells[i - 52],
                                     {9480, 6540 + (i - 52) * 240.0, 600, 230});
        f.Text3[i]->hide();
    }

    f.Label1[108] = design::Label(panel, Element("Label1", 108),
                                  QStringLiteral("请在这里设置热键："), {5640, 6600, 1680, 225});
    f.Text4 = design::TextBox(panel, QStringLiteral("Text4"), {}, {7320, 6540, 2085, 285});
    design::BackColor(f.Text4, kCaptureBoxColour);
    f.Check2 = design::CheckBox(panel, QStringLiteral("Check2"), QStringLiteral("请重设热键"),
                                {7920, 6960, 1455, 255});
    design::BackColor(f.Check2, kLockBoxColour);
    f.Check2->setChecked(true);

    const QString panelButtons[] = {QStringLiteral("全部论坛空白页"),
                                    QStringLiteral("主页设置为空白页"), QStringLiteral("关闭")};
    const double buttonLeft[] = {5280, 6960, 8640};
    const double buttonWidth[] = {1575, 1575, 855};
    for (int i = 0; i < 3; ++i)
        f.Command2[i] = design::Button(panel, Element("Command2", i), panelButtons[i],
                                       {buttonLeft[i], 7620, buttonWidth[i], 330});

    f.关闭进程 = design::Button(panel, QStringLiteral("关闭进程"), QStringLiteral("关闭进程"),
                                {6480, 7080, 1095, 375});
    f.关闭进程->hide();
    f.Command3 = design::Button(panel, QStringLiteral("Command3"), QStringLiteral("Command3"),
                                {9480, 7080, 855, 375});
    f.Command3->hide();
}
