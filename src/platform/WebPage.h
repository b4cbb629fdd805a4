#pragma once
// A web page of the program: every page shares the one profile, and a page's request for
// a new window opens the requested page in a popup window of the program.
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
};

} // namespace platform
