#include "platform/QtWebBrowser.h"

#include "platform/WebEngineSetup.h"

#include <QResizeEvent>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace platform {

IWebBrowser2* CreateWebBrowser(QWidget* parent) { return new QtWebBrowser(parent); }

QtWebBrowser::QtWebBrowser(QWidget* parent) : IWebBrowser2(parent) {}

QWebEngineView* QtWebBrowser::view() {
    if (view_)
        return view_;
    view_ = new QWebEngineView(this);
    view_->setPage(new QWebEnginePage(SharedWebProfile(), view_));
    view_->setGeometry(rect());
    connect(view_, &QWebEngineView::loadStarted, this, [this] {
        loading_ = true;
        emit DownloadBegin();
    });
    connect(view_, &QWebEngineView::loadProgress, this,
            [this](int percent) { emit ProgressChange(percent, 100); });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool) {
        loading_ = false;
        emit DownloadComplete();
    });
    view_->show();
    return view_;
}

void QtWebBrowser::resizeEvent(QResizeEvent* event) {
    if (view_)
        view_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

void QtWebBrowser::Navigate(const QString& url) {
    view()->setUrl(QUrl::fromUserInput(url));
}

void QtWebBrowser::GoBack() {
    if (view_)
        view_->back();
}

void QtWebBrowser::GoForward() {
    if (view_)
        view_->forward();
}

void QtWebBrowser::Refresh() {
    if (view_)
        view_->reload();
}

void QtWebBrowser::Stop() {
    if (view_)
        view_->stop();
}

void QtWebBrowser::ExecWB(int, int) {}

bool QtWebBrowser::Busy() const { return loading_; }

QString QtWebBrowser::LocationURL() const { return view_ ? view_->url().toString() : QString(); }

} // namespace platform
