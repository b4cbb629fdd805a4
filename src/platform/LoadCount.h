#pragma once
// An opt-in diagnostic for measuring page loads from outside the program: with the
// environment variable PELLORIN_LOAD_COUNT=1, every finished load writes one line
// "pellorin loads: started N finished M" to standard error. Counts only; no addresses.
namespace platform {

void CountLoadStarted();
void CountLoadFinished();

} // namespace platform
