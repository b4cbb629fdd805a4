#include "app/Commands.h"

#include "app/MainForm.h"
#include "app/Wiring.h"
#include "browser/BrowserCommands.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "pages/Navigation.h"
#include "pages/OpeningPages.h"
#include "platform/Program.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

void SetForum(Form主页& f) {
    f.Frame1->hide();
    f.Frame1工具->show();
    f.Combo1->hide();
}

void Com控制按扭_Click(Form主页& f, int index) {
    switch (index) {
    case 0:
        HomeCommand(f);
        break;
    case 1:
        SetForum(f);
        break;
    case 2:
        refresh_Click(f);
        break;
    case 3:
        forward_Click(f);
        break;
    case 4:
        back_Click(f);
        break;
    case 5:
        stop_Click(f);
        break;
    case 6:
        print_Click(f);
        break;
    case 7:
        platform::EndProgram();
        break;
    case 8:
        OpenForum(f);
        break;
    case 9:
        保存模块::OpenAllPages();
        break;
    case 10:
        f.close();
        break; // the close path: saves, then hides to the tray
    default:
        break;
    }
}

void WireCommands(Form主页& f) {
    for (int i = 0; i < int(f.Com控制按扭.size()); ++i)
        QObject::connect(f.Com控制按扭[i], &QPushButton::clicked, &f,
                         [&f, i] { Com控制按扭_Click(f, i); });

    const auto on = [&f](QAction* item, void (*command)(Form主页&)) {
        QObject::connect(item, &QAction::triggered, &f, [&f, command] { command(f); });
    };
    on(f.fileHome, HomeCommand);
    on(f.printView, printView_Click);
    on(f.print, print_Click);
    on(f.forward, forward_Click);
    on(f.back, back_Click);
    on(f.refresh, refresh_Click);
    on(f.stop, stop_Click);
    QObject::connect(f.exit, &QAction::triggered, &f, [] { platform::EndProgram(); });
    QObject::connect(f.helpContent, &QAction::triggered, &f, [] { ShowHelpWindow(); });
    QObject::connect(f.about, &QAction::triggered, &f, [] { ShowAboutWindow(); });
}
