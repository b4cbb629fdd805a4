#include "page_switch_timing.h"

#include "page_switch_marker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace pageswitch {
namespace {
constexpr int kPauseMs = 150; // before a switch: the previous one's work comes to rest
constexpr int kShownTimeoutMs = 5000;
constexpr int kSettledTimeoutMs = 20000;
// A page that has stayed on screen this long counts as shown; a switch that has started no
// load by then starts none.
constexpr int kQuietMs = 200;

// Wakes the event loop every millisecond while it lives, so that a loop waiting for events
// looks at the screen that often without spinning.
class Ticker {
  public:
    Ticker() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.start(1);
    }

  private:
    QTimer timer_;
};

// What the X server shows at `global`: read from the root window, so it is what is on the
// screen, not what the program meant to draw. The request goes down the same connection as
// the window's drawing, after it.
QRgb PixelOnScreen(QPoint global) {
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen) return 0;
    const QPoint at = global - screen->geometry().topLeft();
    return screen->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0);
}

double Milliseconds(const QElapsedTimer& clock) {
    return clock.nsecsElapsed() / 1e6;
}

void NextTurn() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
} // namespace

void RunEventsFor(int ms) {
    Ticker ticker;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        NextTurn();
}

Sample TimeSwitch(Page& target, const std::function<void()>& command) {
    ++target.generation;
    if (!MarkFutureDocuments(target.control, target.number, target.generation)) {
        Sample none;
        none.timeout = QStringLiteral("no page");
        return none;
    }
    RunEventsFor(kPauseMs);
    const QPoint probe = target.control->mapToGlobal(QPoint(kProbeOffset, kProbeOffset));
    const int started = target.loadsStarted, finished = target.loadsFinished;
    const auto ownMark = [&target](QRgb pixel) { return IsMarkOf(pixel, target.number); };
    const auto newMark = [&target](QRgb pixel) {
        return IsMarkOf(pixel, target.number, target.generation);
    };

    Sample sample;
    Ticker ticker;
    QElapsedTimer clock;
    // Reads the screen, and notes each colour that differs from the one before.
    const auto look = [&] {
        const QRgb pixel = PixelOnScreen(probe);
        if (sample.colours.empty() || sample.colours.back().second != pixel)
            sample.colours.emplace_back(Milliseconds(clock), pixel);
        return pixel;
    };
    clock.start();
    command();
    // The page's mark, and its new generation, each on screen without a break since:
    double runStart = -1, newRunStart = -1;
    for (;;) {
        const double now = Milliseconds(clock);
        const QRgb pixel = look();
        if (!ownMark(pixel)) {
            runStart = newRunStart = -1;
        } else {
            if (sample.firstMs < 0) sample.firstMs = now;
            if (runStart < 0) runStart = now;
            if (!newMark(pixel))
                newRunStart = -1;
            else if (newRunStart < 0)
                newRunStart = now;
        }
        // A switch that loads the page again is done once the new document is on screen
        // and the load has ended; any switch, once the page has stayed on screen a while.
        sample.reloaded = target.loadsStarted > started;
        const double stableSince = sample.reloaded ? newRunStart : runStart;
        const bool loaded = !sample.reloaded || target.loadsFinished > finished;
        if (stableSince >= 0 && loaded && now - stableSince >= kQuietMs) {
            sample.shownMs = runStart;
            sample.settledMs = stableSince;
            sample.blankBetween = runStart > sample.firstMs;
            break;
        }
        if (sample.firstMs < 0 && now > kShownTimeoutMs) {
            sample.timeout = QStringLiteral("shown");
            break;
        }
        if (now > kSettledTimeoutMs) {
            sample.timeout = QStringLiteral("settled");
            break;
        }
        NextTurn();
    }
    return sample;
}

} // namespace pageswitch
