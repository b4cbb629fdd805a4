// Times page switches in the real main window with the real engine: from the 下页 or 上页
// click, or the pick in the forum box, until the page brought to the front is on the screen.
// Every page carries a mark of its own colour in its top left corner; a switch counts as done
// when the X server shows that colour there (page_switch_timing.h). Prints one line per switch
// (page_switch_rounds.h); bench/page_switch.py serves the pages, writes the settings folder
// and sums the lines up.
//
//   page_switch SETTINGS_FOLDER [--rounds N]
//   (SETTINGS_FOLDER holds web.ini and wang.dat; needs DISPLAY)
#include "page_switch_rounds.h"
#include "page_switch_window.h"

#include "platform/system/Sandbox.h"
#include "platform/web/WebEngineSetup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int kLoadTimeoutMs = 180000;
constexpr int kSettleMs = 1000; // after the marks, before the first switch

int Rounds(const QStringList& arguments) {
    const int at = arguments.indexOf(QStringLiteral("--rounds"));
    return at > 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : 1;
}

int Run(const QString& settingsFolder, int rounds) {
    pageswitch::SwitchWindow window(settingsFolder);
    if (!window.started()) {
        std::fprintf(stderr, "the window did not come on screen\n");
        return 1;
    }
    if (!window.OpenAll(kLoadTimeoutMs)) {
        std::fprintf(stderr, "not every page loaded within %d s\n", kLoadTimeoutMs / 1000);
        return 1;
    }
    window.MarkAll();
    if (!window.MarksOnScreen()) {
        std::fprintf(stderr, "the pages' top left corners are not on the screen\n");
        return 1;
    }
    pageswitch::RunEventsFor(kSettleMs);
    std::printf("# all pages loaded and marked; the first showing, then %d rounds\n", rounds);
    std::fflush(stdout);
    for (int round = 0; round <= rounds; ++round)
        pageswitch::RunRound(window, round);
    return 0;
}
} // namespace

int main(int argc, char* argv[]) {
    // Private per-user folders: the benchmark leaves nothing of the user's behind or changed.
    QTemporaryDir home;
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    platform::PrepareWebEngine(platform::RunsAsRoot()); // root: the engine has no sandbox
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments[1].startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: page_switch SETTINGS_FOLDER [--rounds N]\n");
        return 2;
    }
    const int code = Run(arguments[1], Rounds(arguments));
    platform::ReleaseWebProfile();
    return code;
}
