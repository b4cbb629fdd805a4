#pragma once
#include "platform/web/WebBrowser.h"

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <optional>

class QWebEngineView;

namespace platform {

class CrashNotice;
class SurfaceRelease;
class WebPage;

// The browser control on Qt WebEngine. The engine page is made on first use, so that a
// window with many browsers starts fast and costs no renderer until a page is loaded.
// A navigation that needs a new page waits its turn: pages are made one per event-loop
// turn, so sending all pages off at once never holds the window up for long. A hidden
// control told to show the blank page makes its page only once it is shown. The page
// has an engine view, and full-size drawing surfaces, only while the control is shown and
// for a while after.
class QtWebBrowser : public IWebBrowser2 {
    Q_OBJECT
  public:
    explicit QtWebBrowser(QWidget* parent = nullptr);
    ~QtWebBrowser() override;

    void Navigate(const QString& url) override;
    void GoBack() override;
    void GoForward() override;
    void Refresh() override;
    void Stop() override;
    void ExecWB(int command, int option) override;
    bool Busy() const override;
    QString LocationURL() const override;
    QStringList WaitingDownloads() const override;
    void Zoom(ZoomStep step) override;
    void FindText(const QString& text, bool backward) override;
    void StopFinding() override;

    // The engine page, made on demand (a waiting navigation starts in it).
    WebPage* page();
    bool hasPage() const { return page_ != nullptr; }
    // The page's view, made on demand, for the print commands and tests. A control out of
    // sight keeps its view for a while (five minutes unless told otherwise), then loses it.
    QWebEngineView* view();
    bool hasView() const { return view_ != nullptr; }
    void keepViewOutOfSightFor(std::chrono::milliseconds time);

  protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

  private:
    // A navigation to a page other than the blank one waits for this control's view.
    bool waitsForPage() const;
    // A page's renderer process died: say so over the dead page until the next load.
    void RenderProcessDied();
    // The engine view takes this control's size; see resizeEvent.
    void fitViewToControl();
    // Gives the page a view (when it has a page and no view yet), or takes it away.
    void attachView();
    void detachView();
    // The latest search's answer; and the page's load, which may call for searching again.
    void searchAnswered(int activeMatch, int numberOfMatches);
    void searchLoadedPage();

    WebPage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QTimer viewKeptOutOfSight_;
    QPointer<SurfaceRelease> release_;  // the view the control had, on its way out
    std::optional<QString> waitingUrl_; // a navigation that waits for its view
    CrashNotice* crashNotice_ = nullptr;
    bool loading_ = false;
    int findRequests_ = 0; // FindText calls so far: only the latest one's outcome is told
    struct Search {
        QString text; // empty when no search is on
        bool answered = false;
        bool againIfNothing = false; // the page loaded before the answer came
        int matches = 0;
    } search_;
    bool viewResizePending_ = false;
};

} // namespace platform
