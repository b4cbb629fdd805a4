#pragma once
// One timed page switch: from the command that brings a page to the front until the X server
// shows that page's mark at the page's top left corner on screen.
#include <QRgb>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace pageswitch {

// One browser of the window, as the benchmark follows it.
struct Page {
    int number = 0;             // 0 to 50 the forums, kStartPage the start page
    QWidget* control = nullptr; // the browser control: its engine view fills it
    int loadsStarted = 0;
    int loadsFinished = 0;
    int generation = 0; // of the mark the page's documents get
};

struct Sample {
    // Until the page's mark was first on screen, whichever document of the page drew it: the
    // one it held, or one the switch loaded.
    double firstMs = -1;
    // Until the page's mark came on screen to stay: what the eye sees as the switch done.
    // Later than firstMs when something else (a blank page) came between.
    double shownMs = -1;
    // When the switch loaded the page again: until the new document's mark came on screen to
    // stay (and the load ended). Otherwise the same as shownMs.
    double settledMs = -1;
    bool reloaded = false;
    bool blankBetween = false; // something else was on screen between firstMs and shownMs
    QString timeout;           // what did not come in time: "shown", "settled", or empty
    // The colours on screen where the mark goes, each with the time it was first seen.
    std::vector<std::pair<double, QRgb>> colours;
};

// Lets the event loop run for `ms` milliseconds.
void RunEventsFor(int ms);

// Gives the target's next documents a new generation of its mark, lets the previous switch's
// work settle, then runs `command` and times it until the target is on screen.
Sample TimeSwitch(Page& target, const std::function<void()>& command);

} // namespace pageswitch
