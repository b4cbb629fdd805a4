#pragma once
// The main window's controls: the one long-lived object. It owns every control of the
// program; the texts, captions and visibility of those controls are the program's whole
// state. Building it makes every control as the window's design places it; the handlers
// of the features are connected from outside (app/Connections).
#include "platform/desktop/NotifyIcon.h"
#include "platform/web/WebBrowser.h"

#include <QMainWindow>
#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;

namespace platform {
class StatusBar;
}

constexpr int kPageSlots = 51;     // page slots 0 to 50
constexpr int kSettingsCells = 56; // Text3(0) to Text3(55)

// No Q_OBJECT here: moc reads only ASCII class names, and the window needs no signals of
// its own (its handlers are connected as functions).
class Form主页 : public QMainWindow {
  public:
    explicit Form主页(platform::BrowserFactory makeBrowser = platform::CreateWebBrowser);

    // The client area that holds every control; its size is the window's inner size.
    QWidget* inner = nullptr;

    // Page slots.
    std::array<QGroupBox*, kPageSlots> Frame1另加{};
    std::array<platform::IWebBrowser2*, kPageSlots> WebBrowser新加{};
    std::array<QLineEdit*, kPageSlots> Text新加{};
    std::array<QPushButton*, kPageSlots> Comman上页{};
    std::array<QPushButton*, kPageSlots> Comm下页{};
    std::array<QLabel*, kPageSlots> Label2{};

    // Labels of the window, the toolbox panel and the page frames (0 to 108).
    std::array<QLabel*, 109> Label1{};

    // Forum list, home entry and settings cells.
    std::array<QLineEdit*, kSettingsCells> Text3{};
    std::array<QLineEdit*, kPageSlots> Text2{};
    std::array<QLineEdit*, 2> Tex原主页{};

    // Start page and its address row.
    QGroupBox* Frame1 = nullptr;
    platform::IWebBrowser2* browser = nullptr;
    QLineEdit* Text原始地址 = nullptr;
    QPushButton* Command原始按扭 = nullptr;
    QComboBox* Combo1 = nullptr;

    // Toolbox panel.
    QGroupBox* Frame1工具 = nullptr;
    std::array<QPushButton*, 3> Command2{};
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* 关闭进程 = nullptr;
    QPushButton* Command3 = nullptr;

    // Control button row and menus.
    std::array<QPushButton*, 11> Com控制按扭{};
    QAction* fileHome = nullptr;
    QAction* printView = nullptr;
    QAction* print = nullptr;
    QAction* exit = nullptr;
    QAction* forward = nullptr;
    QAction* back = nullptr;
    QAction* refresh = nullptr;
    QAction* stop = nullptr;
    // After the designed items of 查看: find in the page and the page's zoom, for the page in
    // front.
    QAction* findInPage = nullptr;
    QAction* findNext = nullptr;
    QAction* findPrevious = nullptr;
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;
    QAction* zoomReset = nullptr;
    QAction* helpContent = nullptr;
    QAction* about = nullptr;
    QMenu* 文件名 = nullptr; // the tray icon's popup menu "系统区"
    QAction* 显示窗口 = nullptr;
    QAction* 论坛设置 = nullptr;
    QAction* 退出程序 = nullptr;
    // The browser's keys for the page in front, in no menu: Alt+Left, Alt+Right and Esc.
    QAction* pageBack = nullptr;
    QAction* pageForward = nullptr;
    QAction* pageStop = nullptr;

    // The find bar of the page in front, over the page's lower edge.
    QGroupBox* findBar = nullptr;
    QLineEdit* findText = nullptr;
    QPushButton* findPreviousButton = nullptr;
    QPushButton* findNextButton = nullptr;
    QLabel* findResult = nullptr;
    QPushButton* findCloseButton = nullptr;

    // Status and progress.
    platform::StatusBar* stateBar = nullptr;
    QProgressBar* progressBar = nullptr;

    // The attention pulse and its counter.
    QTimer* 打开论坛开关时间 = nullptr;
    int pulseCounter = 0;

    // The notification-icon record: all zero until the first minimise.
    platform::NOTIFYICONDATA trayRecord{};

    // Set to end every running boss-key watch; `activeWatches` counts the watches started
    // since it was last raised.
    bool watchStop = false;
    int activeWatches = 0;

    // The process the process tool last matched.
    uint32_t matchedProcessId = 0;
    QString matchedProcessName;

  private:
    void Form_Initialize();
};
