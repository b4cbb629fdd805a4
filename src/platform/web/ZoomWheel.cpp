#include "platform/web/ZoomWheel.h"

#include "platform/web/WebPage.h"

#include <QChildEvent>
#include <QWebEngineView>
#include <QWheelEvent>

namespace platform {
namespace {

constexpr int kWheelNotch = 120; // angleDelta of one notch of a common wheel

// The engine draws the page in a child widget of the view, made when the page first gets
// a renderer and made again later; the wheel events go to that child, so every child of
// the view is watched, whenever it comes.
class WheelZoom : public QObject {
  public:
    explicit WheelZoom(QWebEngineView* view) : QObject(view), view_(view) {
        view->installEventFilter(this);
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ && event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) child->installEventFilter(this);
            return false;
        }
        if (event->type() != QEvent::Wheel) return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
        turned(wheel->angleDelta().y());
        return true;
    }

  private:
    // A wheel that turns in small steps (a touchpad, a smooth wheel) zooms once a notch's
    // worth has come together.
    void turned(int delta) {
        if ((delta > 0) != (pending_ > 0)) pending_ = 0;
        pending_ += delta;
        auto* page = qobject_cast<WebPage*>(view_->page());
        while (page && qAbs(pending_) >= kWheelNotch) {
            page->zoomSite(pending_ > 0 ? ZoomStep::In : ZoomStep::Out);
            pending_ -= pending_ > 0 ? kWheelNotch : -kWheelNotch;
        }
    }

    QWebEngineView* view_;
    int pending_ = 0;
};

} // namespace

void ZoomWithWheel(QWebEngineView* view) {
    new WheelZoom(view);
}

} // namespace platform
