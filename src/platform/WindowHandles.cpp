#include "platform/WindowHandles.h"

#include <QWidget>

namespace platform {

HWND WindowHandle(QWidget* window) {
    return static_cast<HWND>(window->winId());
}

QWidget* WindowFromHandle(HWND handle) {
    return handle == 0 ? nullptr : QWidget::find(static_cast<WId>(handle));
}

bool ShowWindow(HWND handle, int command) {
    QWidget* window = WindowFromHandle(handle);
    if (!window) return false;
    switch (command) {
    case SW_HIDE:
        window->hide();
        break;
    case SW_SHOW:
        window->show();
        break;
    case SW_MINIMIZE:
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        break;
    default:
        break;
    }
    return true;
}

} // namespace platform
