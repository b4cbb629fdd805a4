#include "app/MainForm.h"
#include "app/Wiring.h"
#include "platform/AnsiCodePage.h"
#include "platform/NotifyIcon.h"
#include "platform/Program.h"
#include "platform/WindowHandles.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <cstring>

namespace {

const QString kMinimisedTip = QStringLiteral("Orvane");
const QString kCloseTip = QStringLiteral("System Tray Example");

// The tip field: the text, a NUL, then spaces to the end of the field.
void WriteTip(platform::NOTIFYICONDATA& nid, const QString& tip) {
    const QByteArray text = platform::ToAnsi(tip).left(sizeof nid.szTip - 1);
    std::memset(nid.szTip, ' ', sizeof nid.szTip);
    std::memcpy(nid.szTip, text.constData(), text.size());
    nid.szTip[text.size()] = '\0';
}

platform::NOTIFYICONDATA& FillTrayRecord(Form主页& f, const QString& tip) {
    platform::NOTIFYICONDATA& nid = f.trayRecord;
    const std::uint32_t icon = platform::IconHandle(f.windowIcon());
    nid.cbSize = sizeof nid;
    nid.hWnd = platform::WindowHandle(&f);
    nid.uID = icon;
    nid.uFlags = platform::NIF_MESSAGE | platform::NIF_ICON | platform::NIF_TIP;
    nid.uCallbackMessage = platform::WM_MOUSEMOVE;
    nid.hIcon = icon;
    WriteTip(nid, tip);
    return nid;
}

// Mouse activity on the tray icon: a button released opens the tray menu where the mouse is.
void Form_MouseMove(Form主页& f, std::uint32_t mouseMessage) {
    if (mouseMessage == platform::WM_LBUTTONUP || mouseMessage == platform::WM_RBUTTONUP)
        f.文件名->popup(QCursor::pos());
}

// A window hidden in the tray has been withdrawn from the window manager, which may then
// drop its minimised state; the window system reports that as a change to the normal state.
// It is no restore: the window stays minimised, and its icon stays, until a command shows it.
class KeepHiddenMinimised : public QObject {
  public:
    explicit KeepHiddenMinimised(Form主页& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange || !event->spontaneous() ||
            form_.isVisible() || form_.windowState() & Qt::WindowMinimized)
            return false;
        form_.setWindowState(form_.windowState() | Qt::WindowMinimized);
        return true;
    }

  private:
    Form主页& form_;
};

void ShowNormal(Form主页& f) {
    platform::ShowWindow(platform::WindowHandle(&f), platform::SW_SHOWNORMAL);
}

} // namespace

void WireTray(Form主页& f) {
    f.installEventFilter(new KeepHiddenMinimised(f));
    QObject::connect(f.显示窗口, &QAction::triggered, &f, [&f] { ShowNormal(f); });
    QObject::connect(f.论坛设置, &QAction::triggered, &f, [&f] {
        f.Com控制按扭[1]->click();
        ShowNormal(f);
    });
    QObject::connect(f.退出程序, &QAction::triggered, &f, [&f] {
        platform::Shell_NotifyIconA(platform::NIM_DELETE, f.trayRecord);
        platform::EndProgram();
    });
    QObject::connect(&platform::NotifyIconMessages(), &platform::NotifyIconMessageQueue::message,
                     &f, [&f](platform::HWND window, quint32 callback, quint32 mouseMessage) {
                         if (callback == platform::WM_MOUSEMOVE &&
                             window == platform::WindowHandle(&f))
                             Form_MouseMove(f, mouseMessage);
                     });
}

void TrayOnResize(Form主页& f) {
    if (f.windowState() & Qt::WindowMinimized) {
        platform::Shell_NotifyIconA(platform::NIM_ADD, FillTrayRecord(f, kMinimisedTip));
        // Without a notification area the icon could never bring the window back: the
        // window then stays minimised on the taskbar instead of being hidden.
        if (platform::NotificationAreaAvailable())
            platform::ShowWindow(platform::WindowHandle(&f), platform::SW_HIDE);
    }
    if (!(f.windowState() & Qt::WindowMinimized))
        platform::Shell_NotifyIconA(platform::NIM_DELETE, f.trayRecord);
}

void TrayOnCloseRequest(Form主页& f) {
    // While the icon is present (the minimise above added it) this add is refused and the
    // icon keeps its tip.
    platform::Shell_NotifyIconA(platform::NIM_ADD, FillTrayRecord(f, kCloseTip));
}
