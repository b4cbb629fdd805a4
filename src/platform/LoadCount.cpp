#include "platform/LoadCount.h"

#include <QString>
#include <cstdio>

namespace platform {
namespace {
bool Enabled() {
    static const bool enabled = qEnvironmentVariable("PELLORIN_LOAD_COUNT") == QLatin1String("1");
    return enabled;
}
long g_started = 0;
long g_finished = 0;
} // namespace

void CountLoadStarted() {
    ++g_started;
}

void CountLoadFinished() {
    ++g_finished;
    if (Enabled()) {
        std::fprintf(stderr, "pellorin loads: started %ld finished %ld\n", g_started, g_finished);
        std::fflush(stderr);
    }
}

} // namespace platform
