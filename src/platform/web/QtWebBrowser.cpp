#include "platform/web/QtWebBrowser.h"

#include "platform/web/CrashNotice.h"
#include "platform/web/EngineAddress.h"
#include "platform/web/Printing.h"
#include "platform/web/SurfaceRelease.h"
#include "platform/web/WebPage.h"
#include "platform/web/ZoomWheel.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineFindTextResult>
#include <QWebEngineView>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

namespace platform {
namespace {
constexpr int kFullProgress = 100; // the engine reports progress in percent
// Long enough for a user going back and forth between forums, short enough that the pages
// of a window hidden in the tray soon hold only what they need to run.
constexpr std::chrono::minutes kViewKeptOutOfSight{5};

// Controls whose navigation waits for a page. Making an engine page is not cheap, so a
// burst of first navigations (open all: 52 at once) would freeze the window for all of them
// together (README, "Making the pages"); here one page is made per turn of the event loop,
// with input and painting in between.
class PageQueue {
  public:
    static PageQueue& instance() {
        static auto* queue = new PageQueue; // lives as long as the program
        return *queue;
    }
    void add(QtWebBrowser* browser) {
        if (std::find(waiting_.begin(), waiting_.end(), browser) == waiting_.end())
            waiting_.emplace_back(browser);
        if (!timer_.isActive()) timer_.start();
    }

  private:
    PageQueue() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { makeNext(); });
    }
    void makeNext() {
        while (!waiting_.empty()) {
            QPointer<QtWebBrowser> next = waiting_.front();
            waiting_.pop_front();
            if (next && !next->hasPage()) {
                next->page();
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

QtWebBrowser::QtWebBrowser(QWidget* parent) : IWebBrowser2(parent) {
    viewKeptOutOfSight_.setSingleShot(true);
    viewKeptOutOfSight_.setInterval(kViewKeptOutOfSight);
    connect(&viewKeptOutOfSight_, &QTimer::timeout, this, [this] {
        if (!isVisible()) detachView();
    });
}

void QtWebBrowser::keepViewOutOfSightFor(std::chrono::milliseconds time) {
    viewKeptOutOfSight_.setInterval(time);
}

QtWebBrowser::~QtWebBrowser() {
    // A view on its way out goes before the page it shows.
    delete release_;
}

WebPage* QtWebBrowser::page() {
    if (page_) return page_;
    page_ = new WebPage(this);
    connect(page_, &QWebEnginePage::loadStarted, this, [this] {
        if (crashNotice_) crashNotice_->hide();
        loading_ = true;
        emit DownloadBegin();
    });
    connect(page_, &QWebEnginePage::loadProgress, this,
            [this](int percent) { emit ProgressChange(percent, kFullProgress); });
    // Failed loads end here too; the engine shows its own error page for them.
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool) {
        loading_ = false;
        searchLoadedPage();
        emit DownloadComplete();
    });
    connect(page_, &WebPage::newWindowOpened, this, &IWebBrowser2::NewWindow2);
    connect(page_, &WebPage::waitingDownloadsChanged, this, &IWebBrowser2::WaitingDownloadsChanged);
    connect(page_, &WebPage::userZoomed, this, &IWebBrowser2::ZoomChange);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus) RenderProcessDied();
            });
    // A page takes the size of the view it starts in and keeps it when the view is gone;
    // one started without a view would lay itself out in an empty viewport until first
    // shown, every line broken at every word, at a cost in its renderer's memory. A page
    // started out of sight starts in a view of the control's width, one pixel high (see
    // SurfaceRelease), that is never drawn and goes at once.
    std::unique_ptr<QWebEngineView> startingView;
    if (isVisible()) {
        attachView();
    } else {
        startingView = std::make_unique<QWebEngineView>(this);
        startingView->setGeometry(0, 0, width(), 1);
        startingView->setPage(page_);
    }
    if (waitingUrl_) {
        page_->setUrl(EngineUrl(*waitingUrl_));
        waitingUrl_.reset();
    }
    return page_;
}

QWebEngineView* QtWebBrowser::view() {
    page();
    attachView();
    if (!isVisible()) viewKeptOutOfSight_.start();
    return view_;
}

void QtWebBrowser::attachView() {
    if (view_ || !page_) return;
    if (release_) view_ = release_->takeBack();
    if (view_) {
        view_->setParent(this);
    } else {
        view_ = new QWebEngineView(this);
        view_->setPage(page_);
        ZoomWithWheel(view_);
    }
    view_->setGeometry(rect());
    // Focus given to the control goes to its page, so the page's keys work at once.
    setFocusProxy(view_);
    view_->show();
}

void QtWebBrowser::detachView() {
    if (!view_) return;
    setFocusProxy(nullptr);
    // The page is this control's, not the view's: it stays, loaded and running.
    release_ = new SurfaceRelease(std::exchange(view_, nullptr), this);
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
    viewKeptOutOfSight_.stop();
    // A page the user turns to gets its page at once rather than in its turn.
    if (waitingUrl_)
        page();
    else
        attachView();
}

void QtWebBrowser::hideEvent(QHideEvent*) {
    // A page out of sight keeps its view, and with it its last frame and its drawing
    // surfaces, for a while: turned to again in that time, it is on screen at once. Then
    // the view goes and the surfaces with it (README, "Pages out of sight").
    if (view_) viewKeptOutOfSight_.start();
}

void QtWebBrowser::fitViewToControl() {
    viewResizePending_ = false;
    if (view_) view_->setGeometry(rect());
}

void QtWebBrowser::Navigate(const QString& url) {
    if (page_) {
        page_->setUrl(EngineUrl(url));
        return;
    }
    waitingUrl_ = url;
    if (isVisible())
        page();
    else if (waitsForPage())
        PageQueue::instance().add(this);
    // A blank page behind the window needs no engine page (and costs no memory) until it
    // is seen.
}

bool QtWebBrowser::waitsForPage() const {
    return waitingUrl_ && EngineUrl(*waitingUrl_) != QUrl(QStringLiteral("about:blank"));
}

// The commands below act on the page as it will be once a waiting navigation has started.
void QtWebBrowser::GoBack() {
    if (page_ || waitingUrl_) page()->triggerAction(QWebEnginePage::Back);
}

void QtWebBrowser::GoForward() {
    if (page_ || waitingUrl_) page()->triggerAction(QWebEnginePage::Forward);
}

void QtWebBrowser::Refresh() {
    if (page_ || waitingUrl_) page()->triggerAction(QWebEnginePage::Reload);
}

void QtWebBrowser::Stop() {
    if (page_ || waitingUrl_) page()->triggerAction(QWebEnginePage::Stop);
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
    return page_ ? page_->url().toString() : QString();
}

void QtWebBrowser::Zoom(ZoomStep step) {
    if (page_) page_->zoomSite(step);
}

void QtWebBrowser::FindText(const QString& text, bool backward) {
    const int request = ++findRequests_;
    if (!page_ || text.isEmpty()) {
        StopFinding();
        emit FindTextFinished(0, 0);
        return;
    }
    search_ = {text, false, false, 0};
    // A search that a newer one replaces is answered too, with no matches: only the answer
    // to the latest one is told.
    QPointer<QtWebBrowser> self(this);
    page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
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
    if (page_) page_->findText(QString());
}

QStringList QtWebBrowser::WaitingDownloads() const {
    return page_ ? page_->waitingDownloads() : QStringList();
}

} // namespace platform
