#include "platform/web/PopupWindow.h"

#include "platform/web/WebPage.h"
#include "platform/web/ZoomWheel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

namespace platform {
namespace {
QList<PopupWindow*> g_open;
const QSize kDefaultSize(1000, 720);
// Room kept for the window manager's frame and title bar, whose size the window may not
// know yet when the page asks for its geometry.
const QSize kFrameAllowance(16, 48);

// Where a popup goes when its page asks for `requested` (the page area): no larger than the
// screen's free area, and with its frame's top-left corner, where the title bar starts,
// inside that area. Returns the frame's top-left corner and the page area's size.
std::pair<QPoint, QSize> PlaceOnScreen(const QRect& requested, const QRect& available) {
    const QSize size = requested.size().boundedTo(available.size() - kFrameAllowance);
    const QPoint farthest(available.right() + 1 - size.width() - kFrameAllowance.width(),
                          available.bottom() + 1 - size.height() - kFrameAllowance.height());
    const QPoint corner(std::clamp(requested.x(), available.left(), farthest.x()),
                        std::clamp(requested.y(), available.top(), farthest.y()));
    return {corner, size};
}
} // namespace

PopupWindow::PopupWindow() : view_(new QWebEngineView(this)), page_(new WebPage(view_)) {
    setObjectName(QStringLiteral("PopupWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPage(page_);
    ZoomWithWheel(view_);
    resize(kDefaultSize);
    g_open.append(this);

    // The page's own title says nothing certain of where it comes from: the site follows.
    connect(page_, &QWebEnginePage::titleChanged, this, &PopupWindow::showTitle);
    connect(page_, &QWebEnginePage::urlChanged, this, &PopupWindow::showTitle);
    // window.open() with a size: the page asks for its geometry, which stays on screen.
    connect(page_, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& asked) {
        if (!asked.isValid()) return;
        QScreen* screen = QGuiApplication::screenAt(asked.center());
        if (!screen) screen = this->screen();
        const auto [corner, size] = PlaceOnScreen(asked, screen->availableGeometry());
        resize(size);
        move(corner); // places the frame, title bar included
    });
    connect(page_, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
}

void PopupWindow::showTitle() {
    const QString title = page_->title();
    const QString host = page_->url().host();
    if (title.isEmpty() || host.isEmpty())
        setWindowTitle(title + host);
    else
        setWindowTitle(title + QStringLiteral(" — ") + host);
}

PopupWindow::~PopupWindow() {
    g_open.removeOne(this);
}

QList<PopupWindow*> PopupWindow::openWindows() {
    return g_open;
}

} // namespace platform
