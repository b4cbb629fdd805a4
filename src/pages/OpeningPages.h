#pragma once
// Starting page loads: the open-forum command, loading every page at once, the start page
// address row, and the pulse of the two buttons that lead into the pages.
#include <QString>

class Form主页;

inline const QString kFillInAddressFirst =
    QStringLiteral("请先点击“论坛设置”按扭，进行填写网址，才能打开页面");

// Brings page slot 0 to the front and loads it.
void OpenForum(Form主页& form);

// The go button "转到" of the start page address row.
void Command原始按扭_Click(Form主页& form);

// One step of the pulse of "打开论坛" and "主页", run by the timer once a second.
void 打开论坛开关时间_Timer(Form主页& form);

namespace 保存模块 {
// Starts loading the start page and all 51 page slots; what is on screen stays.
void OpenAllPages(Form主页& form);
} // namespace 保存模块
