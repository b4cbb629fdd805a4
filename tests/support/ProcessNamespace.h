#pragma once
// Tests that end processes (the process tool, a second copy answering Yes) run in a
// process namespace of their own, with their own /proc: there they see, and can end, only
// the processes they started themselves, never a copy of the program the user runs.

namespace testenv {

// Call first thing in main(). Re-runs the test program as the first process of a new
// process namespace (through util-linux's unshare) and never returns in the caller; returns
// at once inside the namespace. Ends the process with an error when no namespace can be made.
void RunInOwnProcessNamespace(int argc, char** argv);

// The same with a mount namespace of its own, for tests that mount file systems (a small
// tmpfs to fill) that nobody else sees and that vanish with the test.
void RunInOwnMountNamespace(int argc, char** argv);

} // namespace testenv
