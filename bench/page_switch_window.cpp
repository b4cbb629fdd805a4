#include "page_switch_window.h"

#include "app/Connections.h"
#include "app/StartUp.h"
#include "form/Cells.h"
#include "form/Form.h"
#include "platform/web/WebBrowser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>

namespace pageswitch {
namespace {
constexpr int kShowTimeoutMs = 10000;
constexpr int kMarkTimeoutMs = 10000;

platform::IWebBrowser2* Control(Form主页& f, int page) {
    return page == kStartPage ? f.browser : f.WebBrowser新加[page];
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        RunEventsFor(10);
    }
    return true;
}
} // namespace

int SwitchWindow::Boxes::MsgBox(const QString& text, int buttons, const QString&) {
    std::fprintf(stderr, "message box: %s\n", qPrintable(text));
    return buttons == platform::vbYesNo ? platform::vbNo : platform::vbOK;
}

SwitchWindow::SwitchWindow(const QString& settingsFolder)
    : folder_(settingsFolder), form_(std::make_unique<Form主页>()) {
    for (int number = 0; number <= kStartPage; ++number) {
        Page& page = pages_[number];
        page.number = number;
        platform::IWebBrowser2* control = Control(*form_, number);
        page.control = control;
        QObject::connect(control, &platform::IWebBrowser2::DownloadBegin,
                         [&page] { ++page.loadsStarted; });
        QObject::connect(control, &platform::IWebBrowser2::DownloadComplete,
                         [&page] { ++page.loadsFinished; });
    }
    ConnectHandlers(*form_);
    if (!Form_Load(*form_)) return;
    form_->show();
    started_ =
        WaitUntil([this] { return form_->windowHandle() && form_->windowHandle()->isExposed(); },
                  kShowTimeoutMs);
}

SwitchWindow::~SwitchWindow() = default;

bool SwitchWindow::OpenAll(int timeoutMs) {
    std::array<int, kStartPage + 1> before{};
    for (const Page& page : pages_)
        before[page.number] = page.loadsFinished;
    form_->Com控制按扭[kOpenAllButton]->click();
    return WaitUntil(
        [this, &before] {
            for (const Page& page : pages_)
                if (page.loadsFinished <= before[page.number] ||
                    Control(*form_, page.number)->Busy())
                    return false;
            return true;
        },
        timeoutMs);
}

void SwitchWindow::MarkAll() {
    auto pending = std::make_shared<int>(0); // outlives a wait that gives up
    for (Page& page : pages_) {
        MarkFutureDocuments(page.control, page.number, page.generation);
        if (MarkCurrentDocument(page.control, page.number, page.generation,
                                [pending] { --*pending; }))
            ++*pending;
        else
            std::fprintf(stderr, "page %d has no engine page to mark\n", page.number);
    }
    if (!WaitUntil([pending] { return *pending == 0; }, kMarkTimeoutMs))
        std::fprintf(stderr, "%d pages did not answer the script that marks them\n", *pending);
}

bool SwitchWindow::MarksOnScreen() {
    for (const Page& page : pages_)
        if (!QGuiApplication::screenAt(
                page.control->mapToGlobal(QPoint(kProbeOffset, kProbeOffset))))
            return false;
    return true;
}

} // namespace pageswitch
