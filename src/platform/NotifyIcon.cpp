#include "platform/NotifyIcon.h"

#include "platform/AnsiCodePage.h"

#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::vector<QIcon>& Icons() {
    static std::vector<QIcon> icons;
    return icons;
}

QIcon IconFromHandle(std::uint32_t handle) {
    if (handle == 0 || handle > Icons().size()) return {};
    return Icons()[handle - 1];
}

QString TipText(const NOTIFYICONDATA& data) {
    const auto* tip = data.szTip;
    qsizetype length = 0;
    while (length < qsizetype(sizeof data.szTip) && tip[length] != '\0')
        ++length;
    return FromAnsi(QByteArray(tip, length));
}

void Report(HWND window, std::uint32_t callbackMessage, std::uint32_t mouseMessage) {
    emit NotifyIconMessages().message(window, callbackMessage, mouseMessage);
}

// On X11 without a desktop D-Bus tray, Qt embeds a small window of its own into the tray
// host and reports presses only. Button releases are what the program acts on, so they are
// read from that window directly; its title carries the tip so tray hosts and tools that
// list icons by name can see it.
class ReleaseReporter : public QObject {
  public:
    ReleaseReporter(QObject* parent, HWND window, std::uint32_t callbackMessage)
        : QObject(parent), window_(window), callbackMessage_(callbackMessage) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) {
            switch (static_cast<QMouseEvent*>(event)->button()) {
            case Qt::LeftButton:
                Report(window_, callbackMessage_, WM_LBUTTONUP);
                break;
            case Qt::RightButton:
                Report(window_, callbackMessage_, WM_RBUTTONUP);
                break;
            case Qt::MiddleButton:
                Report(window_, callbackMessage_, WM_MBUTTONUP);
                break;
            default:
                break;
            }
        }
        return false;
    }

  private:
    HWND window_;
    std::uint32_t callbackMessage_;
};

QList<QWidget*> EmbeddedIconWindows() {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys")) found.append(widget);
    return found;
}

std::uint32_t MouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return WM_LBUTTONUP;
    case QSystemTrayIcon::Context:
        return WM_RBUTTONUP;
    case QSystemTrayIcon::DoubleClick:
        return WM_LBUTTONDBLCLK;
    case QSystemTrayIcon::MiddleClick:
        return WM_MBUTTONUP;
    default:
        return WM_MOUSEMOVE;
    }
}

using IconKey = std::pair<HWND, std::uint32_t>;

// Icons present, by window and identifier. Each icon is a child of its window, so it goes
// when the window goes.
std::map<IconKey, QPointer<QSystemTrayIcon>>& PresentIcons() {
    static std::map<IconKey, QPointer<QSystemTrayIcon>> icons;
    return icons;
}

bool Add(const NOTIFYICONDATA& data) {
    const IconKey key{data.hWnd, data.uID};
    auto& present = PresentIcons();
    if (present.count(key) && present[key]) return false;
    QWidget* window = WindowFromHandle(data.hWnd);
    if (!window || !NotificationAreaAvailable()) return false;

    auto* icon = new QSystemTrayIcon(window);
    if (data.uFlags & NIF_ICON) icon->setIcon(IconFromHandle(data.hIcon));
    if (data.uFlags & NIF_TIP) icon->setToolTip(TipText(data));

    const QList<QWidget*> before = EmbeddedIconWindows();
    icon->show();
    QWidget* embedded = nullptr;
    for (QWidget* widget : EmbeddedIconWindows())
        if (!before.contains(widget)) embedded = widget;

    if (data.uFlags & NIF_MESSAGE) {
        const HWND handle = data.hWnd;
        const std::uint32_t callbackMessage = data.uCallbackMessage;
        if (embedded) {
            embedded->installEventFilter(new ReleaseReporter(icon, handle, callbackMessage));
        } else {
            QObject::connect(icon, &QSystemTrayIcon::activated, icon,
                             [handle, callbackMessage](QSystemTrayIcon::ActivationReason why) {
                                 Report(handle, callbackMessage, MouseMessageOf(why));
                             });
        }
    }
    if (embedded && (data.uFlags & NIF_TIP)) embedded->setWindowTitle(TipText(data));
    present[key] = icon;
    return true;
}

bool Delete(const NOTIFYICONDATA& data) {
    auto& present = PresentIcons();
    const auto it = present.find({data.hWnd, data.uID});
    if (it == present.end()) return false;
    QPointer<QSystemTrayIcon> icon = it->second;
    present.erase(it);
    if (!icon) return false;
    icon->hide(); // takes the icon out of the tray at once
    icon->deleteLater();
    return true;
}

} // namespace

std::uint32_t IconHandle(const QIcon& icon) {
    auto& icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (icons[i].cacheKey() == icon.cacheKey()) return static_cast<std::uint32_t>(i + 1);
    icons.push_back(icon);
    return static_cast<std::uint32_t>(icons.size());
}

bool Shell_NotifyIconA(std::uint32_t message, const NOTIFYICONDATA& data) {
    switch (message) {
    case NIM_ADD:
        return Add(data);
    case NIM_DELETE:
        return Delete(data);
    default:
        return false;
    }
}

bool NotificationAreaAvailable() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

NotifyIconMessageQueue& NotifyIconMessages() {
    static QPointer<NotifyIconMessageQueue> queue;
    if (!queue) queue = new NotifyIconMessageQueue(QCoreApplication::instance());
    return *queue;
}

} // namespace platform
