#include "support/ProcessNamespace.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace testenv {

namespace {
constexpr const char* kInsideMarker = "PELLORIN_TEST_PROCESS_NAMESPACE";

// Re-runs this test program under unshare with `options`; returns once inside.
void RunUnder(std::vector<const char*> options, int argc, char** argv) {
    if (std::getenv(kInsideMarker)) return;
    setenv(kInsideMarker, "1", 1);

    std::vector<const char*> command = {"unshare"};
    // A user without privileges first maps itself to root of a user namespace.
    if (geteuid() != 0) command.push_back("--map-root-user");
    command.insert(command.end(), options.begin(), options.end());
    // Our own executable, resolved here: inside unshare, /proc/self is unshare itself.
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        std::perror("readlink /proc/self/exe");
        std::exit(EXIT_FAILURE);
    }
    command.push_back(self);
    for (int i = 1; i < argc; ++i)
        command.push_back(argv[i]);
    command.push_back(nullptr);

    std::fflush(nullptr);
    execvp(command[0], const_cast<char* const*>(command.data()));
    std::perror("unshare");
    std::exit(EXIT_FAILURE);
}

} // namespace

void RunInOwnProcessNamespace(int argc, char** argv) {
    RunUnder({"--pid", "--fork", "--mount-proc", "--kill-child"}, argc, argv);
}

void RunInOwnMountNamespace(int argc, char** argv) {
    RunUnder({"--mount", "--fork", "--kill-child"}, argc, argv);
}

} // namespace testenv
