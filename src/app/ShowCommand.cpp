#include "app/ShowCommand.h"

#include "form/Form.h"
#include "platform/system/ProgramName.h"
#include "platform/system/ShowRequests.h"

#include <QPushButton>
#include <cstdio>

namespace {
// Long enough for a copy that is busy loading pages; a copy that does not answer in this time
// is hung, and the user hears so.
constexpr int kAnswerMs = 10000;
constexpr int kNotShown = 3;

void Tell(const char* what) {
    std::fprintf(stderr, "%s --show: %s\n", qPrintable(platform::kProgramName), what);
}
} // namespace

int SendShowCommand() {
    switch (platform::SendShowRequest(kAnswerMs)) {
    case platform::ShowRequestResult::Shown:
        return 0;
    case platform::ShowRequestResult::NoCopyRunning:
        Tell("no copy of the program runs for this user; nothing to show.");
        return kNotShown;
    case platform::ShowRequestResult::NoAnswer:
        break;
    }
    Tell("the running copy did not answer.");
    return kNotShown;
}

void AnswerShowCommands(Form主页& f) {
    // The boss key's restore action, whether a watch runs or not: the command is the way
    // back on desktops where the boss key cannot be captured at all.
    platform::ListenForShowRequests([&f] { f.Command3->click(); });
}
