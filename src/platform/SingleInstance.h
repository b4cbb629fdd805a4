#pragma once

namespace platform {

// True when another copy of the program runs for this user. The first call takes a
// per-user lock that is held for the rest of the process's life.
bool AnotherInstanceRunning();

} // namespace platform
