#include "page_switch_rounds.h"

#include "page_switch_window.h"

#include "form/Cells.h"
#include "form/Form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace pageswitch {
namespace {
constexpr int kLastForum = kPageSlots - 1;
// The forum box picks every 19th forum: all 51 once (19 and 51 have no common factor),
// no two neighbours in a row, the last pick forum 50, where the 上页 walk begins.
constexpr int kComboStride = 19;

QString PageName(int page) {
    return page == kStartPage ? QStringLiteral("start") : QString::number(page);
}

QString Ms(double ms) {
    return ms < 0 ? QStringLiteral("-") : QString::number(ms, 'f', 2);
}

// TRACE=1: each switch also prints the colours seen where the mark goes, in a comment line.
void Trace(const Sample& s) {
    static const bool wanted = qEnvironmentVariableIntValue("TRACE") == 1;
    if (!wanted) return;
    QString text;
    for (const auto& [ms, colour] : s.colours)
        text += QStringLiteral(" %1 ms %2")
                    .arg(ms, 0, 'f', 1)
                    .arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
    std::printf("# colours:%s\n", qPrintable(text));
}

void Report(const char* way, int round, int from, int to, const Sample& s) {
    Trace(s);
    std::printf("switch\t%s\t%d\t%s\t%s\t%s\t%s\t%s\t%d\t%d\t%s\n", way, round,
                qPrintable(PageName(from)), qPrintable(PageName(to)), qPrintable(Ms(s.firstMs)),
                qPrintable(Ms(s.shownMs)), qPrintable(Ms(s.settledMs)), int(s.reloaded),
                int(s.blankBetween), s.timeout.isEmpty() ? "-" : qPrintable(s.timeout));
    std::fflush(stdout);
}

// The way the forum box tells its handler of a pick: the entry becomes the current one, then
// the box says it was activated.
void PickInForumBox(Form主页& f, int forum) {
    const int entry = f.Combo1->findText(f.Text3[forum]->text(), Qt::MatchExactly);
    if (entry < 0) {
        std::fprintf(stderr, "forum %d (%s) is not in the forum box\n", forum,
                     qPrintable(f.Text3[forum]->text()));
        std::exit(1);
    }
    f.Combo1->setCurrentIndex(entry);
    emit f.Combo1->activated(entry);
}
} // namespace

void RunRound(SwitchWindow& window, int round) {
    Form主页& f = window.form();
    Report("open-forum", round, kStartPage, 0,
           TimeSwitch(window.page(0), [&f] { f.Com控制按扭[kOpenForumButton]->click(); }));

    for (int from = 0; from <= kLastForum; ++from) {
        const int to = from < kLastForum ? from + 1 : kStartPage;
        Report("next", round, from, to,
               TimeSwitch(window.page(to), [&f, from] { f.Comm下页[from]->click(); }));
    }
    if (round == 0) return;

    int front = kStartPage;
    for (int pick = 1; pick <= kPageSlots; ++pick) {
        const int to = (kLastForum + kComboStride * pick) % kPageSlots;
        Report("combo", round, front, to,
               TimeSwitch(window.page(to), [&f, to] { PickInForumBox(f, to); }));
        front = to;
    }

    for (int from = kLastForum; from >= 0; --from) {
        const int to = from > 0 ? from - 1 : kStartPage;
        Report("previous", round, from, to,
               TimeSwitch(window.page(to), [&f, from] { f.Comman上页[from]->click(); }));
    }
}

} // namespace pageswitch
