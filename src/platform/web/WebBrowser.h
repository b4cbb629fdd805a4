#pragma once
// The embedded web-browser control: the operations and events the program uses of it.
#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform {

// ExecWB command identifiers and options.
constexpr int OLECMDID_PRINT = 6;
constexpr int OLECMDID_PRINTPREVIEW = 7;
constexpr int OLECMDEXECOPT_DODEFAULT = 0;

// A change of a page's zoom: one of the engine's zoom levels up or down, or back to 100 %.
enum class ZoomStep { In, Out, Reset };

class IWebBrowser2 : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    virtual void Navigate(const QString& url) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual void Refresh() = 0;
    virtual void Stop() = 0;
    virtual void ExecWB(int command, int option) = 0;
    virtual bool Busy() const = 0;
    virtual QString LocationURL() const = 0;
    // Files this control's page offered for download that wait until the page is on
    // screen, where the save dialog is offered.
    virtual QStringList WaitingDownloads() const { return {}; }

    // Zooms the page, and with it every page of the page's site, now and at every later
    // load (the zoom is kept per site); ZoomChange tells the new zoom. A control without a
    // page, or whose page has no site, does nothing.
    virtual void Zoom(ZoomStep step) = 0;
    // Highlights every match of `text` in the page and moves to the next match (the previous
    // one when `backward`); FindTextFinished tells the outcome. Empty `text` ends the search.
    virtual void FindText(const QString& text, bool backward) = 0;
    // Ends the search: the highlight goes.
    virtual void StopFinding() = 0;

  signals:
    void DownloadBegin();
    void DownloadComplete();
    void ProgressChange(int progress, int progressMax);
    // A page asked for a new window; the control opens it itself.
    void NewWindow2();
    // The list of WaitingDownloads changed.
    void WaitingDownloadsChanged();
    // The user changed the page's zoom (Zoom, or Ctrl with the mouse wheel over the page).
    void ZoomChange(int percent);
    // The outcome of the latest FindText: the match now shown (from 1) and how many there
    // are; 0 and 0 when there is none.
    void FindTextFinished(int activeMatch, int numberOfMatches);
};

// Makes the browser controls of a window; tests substitute a recording control.
using BrowserFactory = std::function<IWebBrowser2*(QWidget* parent)>;

// The real control on the web engine, sharing the program's persistent profile.
IWebBrowser2* CreateWebBrowser(QWidget* parent);

} // namespace platform
