#pragma once
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWebEngineView;

namespace platform {

// Gives back the drawing surfaces of a page that has left the screen. The engine keeps
// them at the page's size (several MiB for a large window) until the page next draws, which
// a hidden page never does. So the page's view goes to a window that is never on screen,
// one pixel high: the page lays itself out at that height, keeping its width and so its
// layout, and draws one frame that small. Once the page has taken that height its view is
// deleted, and the page is hidden. Shown again, it only takes its height back.
class SurfaceRelease : public QObject {
    Q_OBJECT
  public:
    // Takes the view; the release deletes it, and itself, when it is done.
    SurfaceRelease(QWebEngineView* view, QObject* parent);
    ~SurfaceRelease() override;

    // The view back, for a page shown again before the release was done (then nothing is
    // released), or null when the view is already gone.
    QWebEngineView* takeBack();

  private:
    void check();
    void finish();

    QPointer<QWebEngineView> view_;
    QTimer poll_;
    int checks_ = 0;
    bool shrunk_ = false;
};

} // namespace platform
