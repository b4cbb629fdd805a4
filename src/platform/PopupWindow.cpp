#include "platform/PopupWindow.h"

#include "platform/WebPage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace platform {
namespace {
QList<PopupWindow*> g_open;
const QSize kDefaultSize(1000, 720);
} // namespace

PopupWindow::PopupWindow() : view_(new QWebEngineView(this)), page_(new WebPage(view_)) {
    setObjectName(QStringLiteral("PopupWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPage(page_);
    resize(kDefaultSize);
    g_open.append(this);

    connect(page_, &QWebEnginePage::titleChanged, this, &QWidget::setWindowTitle);
    // window.open() with a size: the page asks for its geometry.
    connect(page_, &QWebEnginePage::geometryChangeRequested, this, [this](const QRect& frame) {
        if (frame.isValid()) setGeometry(frame);
    });
    connect(page_, &QWebEnginePage::windowCloseRequested, this, &QWidget::close);
}

PopupWindow::~PopupWindow() {
    g_open.removeOne(this);
}

QList<PopupWindow*> PopupWindow::openWindows() {
    return g_open;
}

} // namespace platform
