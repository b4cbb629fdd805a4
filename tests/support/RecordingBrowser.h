#pragma once
// A browser control that records what it is told instead of loading anything. For fast
// tests of which browser is told to go where; end-to-end tests use the real engine.
#include "platform/web/WebBrowser.h"

#include <QStringList>

namespace testenv {

class RecordingBrowser : public platform::IWebBrowser2 {
    Q_OBJECT
  public:
    using IWebBrowser2::IWebBrowser2;

    void Navigate(const QString& url) override;
    void GoBack() override { calls.append(QStringLiteral("GoBack")); }
    void GoForward() override { calls.append(QStringLiteral("GoForward")); }
    void Refresh() override { calls.append(QStringLiteral("Refresh")); }
    void Stop() override { calls.append(QStringLiteral("Stop")); }
    void ExecWB(int command, int option) override;
    bool Busy() const override { return busy; }
    QString LocationURL() const override { return location; }
    void Zoom(platform::ZoomStep step) override;
    void FindText(const QString& text, bool backward) override;
    void StopFinding() override { calls.append(QStringLiteral("StopFinding")); }

    QStringList navigations; // every address given to Navigate, in order
    QStringList calls;       // every other operation, in order
    bool busy = false;
    QString location;
};

// The factory that gives a window recording browsers.
platform::BrowserFactory RecordingBrowsers();

} // namespace testenv
