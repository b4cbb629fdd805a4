#include "platform/web/SurfaceRelease.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <algorithm>
#include <utility>

namespace platform {
namespace {
constexpr int kCheckMs = 100;
// A renderer too busy to take the new height in this time keeps its surfaces; the page
// works all the same.
constexpr int kMostChecks = 50;

// A window that is shown as far as Qt is concerned, so that the views in it draw, and that
// never reaches the screen, the taskbar or the window manager.
QWidget* OffScreenWindow() {
    static QPointer<QWidget> window;
    if (!window) {
        window = new QWidget;
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->setAttribute(Qt::WA_QuitOnClose, false);
        window->resize(1, 1);
        window->show();
    }
    return window;
}
} // namespace

SurfaceRelease::SurfaceRelease(QWebEngineView* view, QObject* parent)
    : QObject(parent), view_(view) {
    QWidget* window = OffScreenWindow();
    window->resize(std::max(window->width(), view->width()), 1);
    view->setParent(window);
    view->setGeometry(0, 0, view->width(), 1);
    view->show();
    poll_.setInterval(kCheckMs);
    connect(&poll_, &QTimer::timeout, this, &SurfaceRelease::check);
    poll_.start();
}

SurfaceRelease::~SurfaceRelease() {
    if (view_) {
        view_->page()->setVisible(false);
        delete view_;
    }
}

QWebEngineView* SurfaceRelease::takeBack() {
    poll_.stop();
    deleteLater();
    return std::exchange(view_, nullptr);
}

void SurfaceRelease::check() {
    if (!view_ || shrunk_ || ++checks_ > kMostChecks) {
        // One more turn after the page took the new height, for its frame to be drawn.
        finish();
        return;
    }
    QPointer<SurfaceRelease> self(this);
    view_->page()->runJavaScript(QStringLiteral("innerHeight"), QWebEngineScript::ApplicationWorld,
                                 [self](const QVariant& height) {
                                     if (self && height.toInt() <= 1) self->shrunk_ = true;
                                 });
}

void SurfaceRelease::finish() {
    poll_.stop();
    deleteLater(); // hides the page and deletes the view
}

} // namespace platform
