#pragma once
// A web page of the program: every page shares the one profile, a page's request for a new
// window opens the requested page in a popup window of the program, and what a page writes
// to its console goes nowhere.
#include <QWebEnginePage>

namespace platform {

class WebPage : public QWebEnginePage {
    Q_OBJECT
  public:
    explicit WebPage(QObject* parent = nullptr);

  signals:
    // The page asked for a new window; it has been opened.
    void newWindowOpened();

  protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;
};

} // namespace platform
