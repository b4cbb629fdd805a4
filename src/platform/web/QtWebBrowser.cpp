#include "platform/web/QtWebBrowser.h"

#include "platform/web/CrashNotice.h"
#include "platform/web/EngineAddress.h"
#include "platform/web/Printing.h"
#include "platform/web/WebPage.h"
#include "platform/web/ZoomWheel.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>
#include <algorithm>
#include <deque>
#include <utility>

namespace platform {
namespace {
constexpr int kFullProgress = 100; // the engine reports progress in percent

// Controls whose navigation waits for a view. Making an engine view is not cheap, so a
// burst of first navigations (open all: 52 at once) would freeze the window for all of them
// together (README, "Making the views"); here one view is made per turn of the event loop,
// with input and painting in between.
class ViewQueue {
  public:
    static ViewQueue& instance() {
        static auto* queue = new ViewQueue; // lives as long as the program
        return *queue;
    }
    void add(QtWebBrowser* browser) {
        if (std::find(waiting_.begin(), waiting_.end(), browser) == waiting_.end())
            waiting_.emplace_back(browser);
        if (!timer_.isActive()) timer_.start();
    }

  private:
    ViewQueue() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { makeNext(); });
    }
    void makeNext() {
        while (!waiting_.empty()) {
            QPointer<QtWebBrowser> next = waiting_.front();
            waiting_.pop_front();
            if (next && !next->hasView()) {
                next->view();
                break;
            }
        }
        if (waiting_.empty()) timer_.stop();
    }

    std::deque<QPointer<QtWebBrowser>> waiting_;
    QTimer timer_;
};
} // namespace

IWebBrowser2* CreateWebBrowser(QWidget* parent) {
    return new QtWebBrowser(parent);
}

QtWebBrowser::QtWebBrowser(QWidget* parent) : IWebBrowser2(parent) {}

QWebEngineView* QtWebBrowser::view() {
    if (view_) return view_;
    view_ = new QWebEngineView(this);
    auto* page = new WebPage(view_);
    view_->setPage(page);
    view_->setGeometry(rect());
    // Focus given to the control goes to its page, so the page's keys work at once.
    setFocusProxy(view_);
    connect(view_, &QWebEngineView::loadStarted, this, [this] {
        if (crashNotice_) crashNotice_->hide();
        loading_ = true;
        emit DownloadBegin();
    });
    connect(view_, &QWebEngineView::loadProgress, this,
            [this](int percent) { emit ProgressChange(percent, kFullProgress); });
    // Failed loads end here too; the engine shows its own error page for them.
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool) {
        loading_ = false;
        searchLoadedPage();
        emit DownloadComplete();
    });
    connect(page, &WebPage::newWindowOpened, this, &IWebBrowser2::NewWindow2);
    connect(page, &WebPage::waitingDownloadsChanged, this, &IWebBrowser2::WaitingDownloadsChanged);
    connect(page, &WebPage::userZoomed, this, &IWebBrowser2::ZoomChange);
    ZoomWithWheel(view_);
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus) RenderProcessDied();
            });
    view_->show();
    if (waitingUrl_) {
        view_->setUrl(EngineUrl(*waitingUrl_));
        waitingUrl_.reset();
    }
    return view_;
}

void QtWebBrowser::RenderProcessDied() {
    if (!crashNotice_) crashNotice_ = new CrashNotice(this);
    crashNotice_->showOverPage();
}

void QtWebBrowser::resizeEvent(QResizeEvent*) {
    // Resizing the engine's view costs far more than placing a control (README, `ResizeForm`
    // under "Performance"), and a window resize moves every control at once, sometimes
    // several times in one go: the view takes this control's size once, when the event loop
    // next turns.
    if (!view_ || viewResizePending_) return;
    viewResizePending_ = true;
    QMetaObject::invokeMethod(this, &QtWebBrowser::fitViewToControl, Qt::QueuedConnection);
}

void QtWebBrowser::showEvent(QShowEvent*) {
    // A page the user turns to gets its view at once rather than in its turn.
    if (waitingUrl_) view();
}

void QtWebBrowser::fitViewToControl() {
    viewResizePending_ = false;
    if (view_) view_->setGeometry(rect());
}

void QtWebBrowser::Navigate(const QString& url) {
    if (view_) {
        view_->setUrl(EngineUrl(url));
        return;
    }
    waitingUrl_ = url;
    if (isVisible())
        view();
    else if (waitsForPage())
        ViewQueue::instance().add(this);
    // A blank page behind the window needs no view (and costs no memory) until it is seen.
}

bool QtWebBrowser::waitsForPage() const {
    return waitingUrl_ && EngineUrl(*waitingUrl_) != QUrl(QStringLiteral("about:blank"));
}

// The commands below act on the page as it will be once a waiting navigation has started.
void QtWebBrowser::GoBack() {
    if (view_ || waitingUrl_) view()->back();
}

void QtWebBrowser::GoForward() {
    if (view_ || waitingUrl_) view()->forward();
}

void QtWebBrowser::Refresh() {
    if (view_ || waitingUrl_) view()->reload();
}

void QtWebBrowser::Stop() {
    if (view_ || waitingUrl_) view()->stop();
}

void QtWebBrowser::ExecWB(int command, int) {
    // Printing an empty control prints the blank page it shows, as the control itself would.
    if (command == OLECMDID_PRINT)
        PrintWithDialog(view());
    else if (command == OLECMDID_PRINTPREVIEW)
        ShowPrintPreview(view());
}

bool QtWebBrowser::Busy() const {
    return loading_ || waitsForPage();
}

QString QtWebBrowser::LocationURL() const {
    if (waitingUrl_) return EngineUrl(*waitingUrl_).toString();
    return view_ ? view_->url().toString() : QString();
}

void QtWebBrowser::Zoom(ZoomStep step) {
    if (view_) static_cast<WebPage*>(view_->page())->zoomSite(step);
}

void QtWebBrowser::FindText(const QString& text, bool backward) {
    const int request = ++findRequests_;
    if (!view_ || text.isEmpty()) {
        StopFinding();
        emit FindTextFinished(0, 0);
        return;
    }
    search_ = {text, false, false, 0};
    // A search that a newer one replaces is answered too, with no matches: only the answer
    // to the latest one is told.
    QPointer<QtWebBrowser> self(this);
    view_->page()->findText(
        text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
        [self, request](const QWebEngineFindTextResult& result) {
            if (self && request == self->findRequests_)
                self->searchAnswered(result.activeMatch(), result.numberOfMatches());
        });
}

void QtWebBrowser::searchAnswered(int activeMatch, int numberOfMatches) {
    search_.answered = true;
    search_.matches = numberOfMatches;
    if (numberOfMatches == 0 && std::exchange(search_.againIfNothing, false)) {
        FindText(search_.text, false);
        return;
    }
    emit FindTextFinished(activeMatch, numberOfMatches);
}

void QtWebBrowser::searchLoadedPage() {
    // A search that ran over the page before this one loaded (typed while it loaded) found
    // nothing there: it runs again over the new page. A search that found matches is left as
    // it is; the engine would take the same text again as a step to the next match.
    if (search_.text.isEmpty()) return;
    if (!search_.answered)
        search_.againIfNothing = true;
    else if (search_.matches == 0)
        FindText(search_.text, false);
}

void QtWebBrowser::StopFinding() {
    ++findRequests_;
    search_ = {};
    if (view_) view_->page()->findText(QString());
}

QStringList QtWebBrowser::WaitingDownloads() const {
    return view_ ? static_cast<const WebPage*>(view_->page())->waitingDownloads() : QStringList();
}

} // namespace platform
