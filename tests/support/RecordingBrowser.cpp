#include "support/RecordingBrowser.h"

namespace testenv {

void RecordingBrowser::Navigate(const QString& url) {
    navigations.append(url);
    location = url;
}

void RecordingBrowser::ExecWB(int command, int option) {
    calls.append(QStringLiteral("ExecWB %1 %2").arg(command).arg(option));
}

void RecordingBrowser::Zoom(platform::ZoomStep step) {
    switch (step) {
    case platform::ZoomStep::In:
        calls.append(QStringLiteral("Zoom In"));
        break;
    case platform::ZoomStep::Out:
        calls.append(QStringLiteral("Zoom Out"));
        break;
    case platform::ZoomStep::Reset:
        calls.append(QStringLiteral("Zoom Reset"));
        break;
    }
}

void RecordingBrowser::FindText(const QString& text, bool backward) {
    calls.append(QStringLiteral("FindText %1 %2")
                     .arg(text, QLatin1String(backward ? "backward" : "forward")));
}

platform::BrowserFactory RecordingBrowsers() {
    return [](QWidget* parent) -> platform::IWebBrowser2* { return new RecordingBrowser(parent); };
}

} // namespace testenv
