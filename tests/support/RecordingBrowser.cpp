#include "support/RecordingBrowser.h"

namespace testenv {

void RecordingBrowser::Navigate(const QString& url) {
    navigations.append(url);
    location = url;
}

void RecordingBrowser::ExecWB(int command, int option) {
    calls.append(QStringLiteral("ExecWB %1 %2").arg(command).arg(option));
}

platform::BrowserFactory RecordingBrowsers() {
    return [](QWidget* parent) -> platform::IWebBrowser2* { return new RecordingBrowser(parent); };
}

} // namespace testenv
