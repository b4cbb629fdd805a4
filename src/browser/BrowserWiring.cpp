#include "browser/BrowserWiring.h"

#include "browser/BrowserEvents.h"
#include "form/Form.h"

void WireBrowserHost(Form主页& f) {
    // A page's request for a new window (NewWindow2) needs nothing here: the control opens
    // the requested page in a window of the program that shares the profile.
    using Browser = platform::IWebBrowser2;
    Browser* start = f.browser;
    QObject::connect(start, &Browser::DownloadBegin, &f, [&f] { browser_DownloadBegin(f); });
    QObject::connect(start, &Browser::DownloadComplete, &f, [&f] { browser_DownloadComplete(f); });
    QObject::connect(start, &Browser::ProgressChange, &f,
                     [&f](int progress, int max) { ProgressChange(f, progress, max); });
    QObject::connect(start, &Browser::WaitingDownloadsChanged, &f,
                     [&f] { WaitingDownloadsChange(f); });
    for (int i = 0; i < kPageSlots; ++i) {
        Browser* slot = f.WebBrowser新加[i];
        QObject::connect(slot, &Browser::DownloadBegin, &f,
                         [&f, i] { WebBrowser新加_DownloadBegin(f, i); });
        QObject::connect(slot, &Browser::DownloadComplete, &f,
                         [&f, i] { WebBrowser新加_DownloadComplete(f, i); });
        QObject::connect(slot, &Browser::ProgressChange, &f,
                         [&f](int progress, int max) { ProgressChange(f, progress, max); });
        QObject::connect(slot, &Browser::WaitingDownloadsChanged, &f,
                         [&f] { WaitingDownloadsChange(f); });
    }
}
