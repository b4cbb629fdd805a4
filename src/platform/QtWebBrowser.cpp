#include "platform/QtWebBrowser.h"

#include "platform/CrashNotice.h"
#include "platform/EngineAddress.h"
#include "platform/Printing.h"
#include "platform/WebPage.h"

#include <QResizeEvent>
#include <QWebEngineView>

namespace platform {
namespace {
constexpr int kFullProgress = 100; // the engine reports progress in percent
}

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
        emit DownloadComplete();
    });
    connect(page, &WebPage::newWindowOpened, this, &IWebBrowser2::NewWindow2);
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus) RenderProcessDied();
            });
    view_->show();
    return view_;
}

void QtWebBrowser::RenderProcessDied() {
    if (!crashNotice_) crashNotice_ = new CrashNotice(this);
    crashNotice_->showOverPage();
}

void QtWebBrowser::resizeEvent(QResizeEvent*) {
    // Resizing the engine's view costs about a millisecond, and a window resize moves every
    // control at once, sometimes several times in one go: the view takes this control's
    // size once, when the event loop next turns.
    if (!view_ || viewResizePending_) return;
    viewResizePending_ = true;
    QMetaObject::invokeMethod(this, &QtWebBrowser::fitViewToControl, Qt::QueuedConnection);
}

void QtWebBrowser::fitViewToControl() {
    viewResizePending_ = false;
    if (view_) view_->setGeometry(rect());
}

void QtWebBrowser::Navigate(const QString& url) {
    view()->setUrl(EngineUrl(url));
}

void QtWebBrowser::GoBack() {
    if (view_) view_->back();
}

void QtWebBrowser::GoForward() {
    if (view_) view_->forward();
}

void QtWebBrowser::Refresh() {
    if (view_) view_->reload();
}

void QtWebBrowser::Stop() {
    if (view_) view_->stop();
}

void QtWebBrowser::ExecWB(int command, int) {
    // Printing an empty control prints the blank page it shows, as the control itself would.
    if (command == OLECMDID_PRINT)
        PrintWithDialog(view());
    else if (command == OLECMDID_PRINTPREVIEW)
        ShowPrintPreview(view());
}

bool QtWebBrowser::Busy() const {
    return loading_;
}

QString QtWebBrowser::LocationURL() const {
    return view_ ? view_->url().toString() : QString();
}

} // namespace platform
