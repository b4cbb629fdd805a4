#pragma once
#include <QString>
#include <cstdint>

namespace platform {

// True when another copy of the program runs for this user. The first call takes a
// per-user lock that is held for the rest of the process's life. The lock lives in the
// user's runtime folder ($XDG_RUNTIME_DIR) when that is private to the user, otherwise in
// the kProgramName folder of the user's cache folder, made private to the user; never in a
// folder that other users may write to.
bool AnotherInstanceRunning();

// The process that the instance lock names as its holder (possibly the calling process);
// 0 when there is no lock.
uint32_t InstanceLockHolder();

// Gives the lock up before the process ends: for runs of the program inside one process
// whose folders are removed after each run (tests).
void ReleaseInstanceLock();

// The folder of the instance lock, and of the other files that speak for the running copy:
// private to the user, made so when it is the cache folder's; empty when there is none.
QString InstanceFolder();

} // namespace platform
