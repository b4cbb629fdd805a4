#include "form/ControlButtonRow.h"

#include "form/Cells.h"
#include "form/Design.h"
#include "form/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {
const QColor kRowColour(255, 255, 192);

struct RowButton {
    int index;
    const char* caption;
    double left, width;
    bool visible;
};

// Left to right along the top edge; 10 and 7 exist but are never shown.
const RowButton kRow[] = {
    {kHomeButton, "主页", 0, 855, true},
    {kRefreshButton, "刷新", 840, 855, true},
    {kForwardButton, "前进", 1680, 855, true},
    {kBackButton, "后退", 2520, 855, true},
    {kStopButton, "停止", 3360, 855, true},
    {kPrintButton, "打印", 4200, 855, true},
    {kOpenAllButton, "打开全部网页", 5040, 1335, true},
    {kOpenForumButton, "打开论坛", 6360, 1335, true},
    {kSetForumButton, "设置论坛", 7680, 1095, true},
    {kClosePageButton, "关闭本页", 8760, 1095, false},
    {kExitButton, "退出", 9840, 855, false},
};

QAction* Item(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    return action;
}
} // namespace

void BuildControlButtonRow(Form主页& f) {
    for (const RowButton& b : kRow) {
        QPushButton* button =
            design::Button(f.inner, design::Element("Com控制按扭", b.index),
                           QString::fromUtf8(b.caption), {b.left, 0, b.width, 255});
        button->setFlat(false);
        design::BackColor(button, kRowColour);
        button->setVisible(b.visible);
        f.Com控制按扭[b.index] = button;
    }
}

void BuildMenus(Form主页& f) {
    QMenuBar* bar = f.menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("文件(&F)"));
    file->setObjectName(QStringLiteral("file"));
    f.fileHome = Item(file, "fileHome", "打开主页(&H)", QKeySequence(Qt::CTRL | Qt::Key_H));
    f.printView = Item(file, "printView", "预览(&V)");
    f.print = Item(file, "print", "打印(&P)", QKeySequence(Qt::CTRL | Qt::Key_P));
    f.exit = Item(file, "exit", "退出(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* view = bar->addMenu(QStringLiteral("查看(&V)"));
    view->setObjectName(QStringLiteral("view"));
    f.forward = Item(view, "forward", "前进(&F)");
    f.back = Item(view, "back", "后退(&B)");
    f.refresh = Item(view, "refresh", "刷新(&R)", QKeySequence(Qt::Key_F5));
    f.stop = Item(view, "stop", "停止(&P)");
    view->addSeparator();
    f.findInPage = Item(view, "findInPage", "查找(&S)...", QKeySequence(Qt::CTRL | Qt::Key_F));
    f.findNext = Item(view, "findNext", "查找下一个(&N)", QKeySequence(Qt::Key_F3));
    f.findPrevious =
        Item(view, "findPrevious", "查找上一个(&E)", QKeySequence(Qt::SHIFT | Qt::Key_F3));
    view->addSeparator();
    f.zoomIn = Item(view, "zoomIn", "放大(&I)");
    // Ctrl with "+" or with "=", the key "+" shares on many keyboards, as browsers take it.
    f.zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    f.zoomOut = Item(view, "zoomOut", "缩小(&O)", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    f.zoomReset = Item(view, "zoomReset", "实际大小(&A)", QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* help = bar->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("帮助"));
    f.helpContent = Item(help, "helpContent", "帮助内容(&H)", QKeySequence(Qt::Key_F1));
    f.about = Item(help, "about", "关于(&A)");

    // The tray icon's popup: a menu of the window that never shows in the menu bar.
    f.文件名 = new QMenu(QStringLiteral("系统区"), &f);
    f.文件名->setObjectName(QStringLiteral("文件名"));
    f.显示窗口 = Item(f.文件名, "显示窗口", "显示窗口");
    f.论坛设置 = Item(f.文件名, "论坛设置", "论坛热键设置");
    f.退出程序 = Item(f.文件名, "退出程序", "退出程序");
}

void BuildPageKeys(Form主页& f) {
    const auto key = [&f](const char* name, QKeySequence shortcut) {
        auto* action = new QAction(&f);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(shortcut);
        f.addAction(action); // a key of the window, in no menu
        return action;
    };
    f.pageBack = key("pageBack", QKeySequence(Qt::ALT | Qt::Key_Left));
    f.pageForward = key("pageForward", QKeySequence(Qt::ALT | Qt::Key_Right));
    f.pageStop = key("pageStop", QKeySequence(Qt::Key_Escape));
}
