#include "form/FindBarDesign.h"

#include "form/Design.h"
#include "form/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor kBarColour(255, 255, 192); // the control button row's
} // namespace

void BuildFindBar(Form主页& f) {
    // Above the status bar (top 8415), over the lower edge of whichever page is in front.
    f.findBar = design::Frame(f.inner, QStringLiteral("findBar"), {}, {3960, 8025, 6660, 375});
    design::BackColor(f.findBar, kBarColour);
    design::Label(f.findBar, QStringLiteral("findLabel"), QStringLiteral("查找："),
                  {75, 90, 525, 210});
    f.findText = design::TextBox(f.findBar, QStringLiteral("findText"), {}, {600, 45, 2100, 285});
    design::BackColor(f.findText, Qt::white);
    f.findPreviousButton = design::Button(f.findBar, QStringLiteral("findPreviousButton"),
                                          QStringLiteral("上一个"), {2760, 45, 690, 285});
    f.findNextButton = design::Button(f.findBar, QStringLiteral("findNextButton"),
                                      QStringLiteral("下一个"), {3480, 45, 690, 285});
    f.findResult =
        design::Label(f.findBar, QStringLiteral("findResult"), {}, {4260, 90, 1770, 210});
    f.findCloseButton = design::Button(f.findBar, QStringLiteral("findCloseButton"),
                                       QStringLiteral("关闭"), {6060, 45, 555, 285});
    for (QPushButton* button : {f.findPreviousButton, f.findNextButton, f.findCloseButton})
        design::BackColor(button, kBarColour);
    f.findBar->hide();
}
