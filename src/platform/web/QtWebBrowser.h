#pragma once
#include "platform/web/WebBrowser.h"

#include <optional>

class QWebEngineView;

namespace platform {

class CrashNotice;

// The browser control on Qt WebEngine. The engine view is made on first use, so that a
// window with many browsers starts fast and costs no renderer until a page is loaded.
// A navigation that needs a new view waits its turn: views are made one per event-loop
// turn, so sending all pages off at once never holds the window up for long. A hidden
// control told to show the blank page makes its view only once it is shown.
class QtWebBrowser : public IWebBrowser2 {
    Q_OBJECT
  public:
    explicit QtWebBrowser(QWidget* parent = nullptr);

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

    // The engine view, made on demand (a waiting navigation starts in it); for the print
    // commands and tests.
    QWebEngineView* view();
    bool hasView() const { return view_ != nullptr; }

  protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;

  private:
    // A navigation to a page other than the blank one waits for this control's view.
    bool waitsForPage() const;
    // A page's renderer process died: say so over the dead page until the next load.
    void RenderProcessDied();
    // The engine view takes this control's size; see resizeEvent.
    void fitViewToControl();
    // The latest search's answer; and the page's load, which may call for searching again.
    void searchAnswered(int activeMatch, int numberOfMatches);
    void searchLoadedPage();

    QWebEngineView* view_ = nullptr;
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
