#pragma once
// A web page of the program: every page shares the one profile, a page's request for a new
// window opens the requested page in a popup window of the program, and what a page writes
// to its console goes nowhere. A page the user cannot see gets no dialog: its alert,
// confirm, prompt and leave-page questions are answered as dismissed. Every page shows its
// site at the zoom kept for that site.
#include "platform/web/WebBrowser.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QWebEnginePage>

namespace platform {

class WebPage : public QWebEnginePage {
    Q_OBJECT
  public:
    explicit WebPage(QObject* parent = nullptr);

    // The files this page offered for download that wait until the page is on screen.
    QStringList waitingDownloads() const { return waitingDownloads_; }
    void setWaitingDownloads(const QStringList& names);

    // The user zooms this page: the zoom kept for its site takes the step, and every page of
    // the site follows. Nothing happens for a page without a site.
    void zoomSite(ZoomStep step);

  signals:
    // The page asked for a new window; it has been opened.
    void newWindowOpened();
    void waitingDownloadsChanged();
    // The user zoomed this page (zoomSite) to `percent`.
    void userZoomed(int percent);

  protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
    // The engine asks the page's leave-page question through javaScriptConfirm too.
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override;

  private:
    // Shows the page at the zoom kept for the site of `address`.
    void showSiteZoom(const QUrl& address);

    QStringList waitingDownloads_;
    QPointer<QDialog> openMessage_;
};

} // namespace platform
