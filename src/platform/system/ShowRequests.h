#pragma once
// The show command's channel: a Unix socket beside the instance lock, in the folder that only
// the user may enter. The copy that holds the lock answers there; `pellorin --show` asks.
#include <QString>
#include <functional>

namespace platform {

// One packet each way: the request says what is asked, the answer that it was done.
inline constexpr char kShowRequest[] = "Pellorin: show the window";
inline constexpr char kShowAnswer[] = "Pellorin: shown";

// Answers show requests for the rest of the process's life; call once the instance lock is
// held. `onShow` runs on the calling thread for each request from a process of this user
// that says exactly what the show command says; anything else on the channel is dropped
// unanswered. False when no channel can be made (no private folder, a path too long).
bool ListenForShowRequests(std::function<void()> onShow);

// Closes the channel and removes its socket: for runs of the program inside one process
// whose folders are removed after each run (tests).
void StopListeningForShowRequests();

enum class ShowRequestResult {
    Shown,         // the running copy answered that it did
    NoCopyRunning, // nobody listens on the channel, or not a process of this user
    NoAnswer,      // the copy took the request but did not answer within the time given
};

// Asks the running copy of this user to show its window and waits up to `ms` for its answer.
ShowRequestResult SendShowRequest(int ms);

// Where the channel lives; empty when there is no private folder for it.
QString ShowChannelPath();

} // namespace platform
