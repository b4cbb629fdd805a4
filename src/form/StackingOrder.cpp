#include "form/StackingOrder.h"

#include "form/Cells.h"
#include "form/Form.h"
#include "platform/desktop/StatusBar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <vector>

void ApplyStackingOrder(Form主页& f) {
    // From the bottom up: each raise() puts a control over everything raised before it.
    std::vector<QWidget*> bottomUp = {f.Label1[kStartAddressLabel],
                                      f.Label1[kOpenForumLabel],
                                      f.stateBar,
                                      f.progressBar,
                                      f.Frame1,
                                      f.Frame1另加[0]};
    for (int i = kHomeButton; i <= kPrintButton; ++i)
        bottomUp.push_back(f.Com控制按扭[i]);
    for (int i = 1; i <= 34; ++i)
        bottomUp.push_back(f.Frame1另加[i]);
    bottomUp.push_back(f.Text原始地址);
    bottomUp.push_back(f.Command原始按扭);
    bottomUp.push_back(f.Com控制按扭[kOpenForumButton]);
    bottomUp.push_back(f.Frame1另加[35]);
    bottomUp.push_back(f.Combo1);
    bottomUp.push_back(f.Com控制按扭[kOpenAllButton]);
    for (int i = 36; i <= 50; ++i)
        bottomUp.push_back(f.Frame1另加[i]);
    bottomUp.push_back(f.Frame1工具);
    bottomUp.push_back(f.findBar); // over the page it searches
    for (QWidget* control : bottomUp)
        if (control) control->raise();
}
