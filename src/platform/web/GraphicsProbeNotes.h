#pragma once
// While the engine starts it looks for the graphics card through OpenGL and Vulkan. With
// OpenGL switched off in the window system, as the program does unless the user chose
// otherwise, every step of that search fails and says so on the terminal (one line on
// Qt 6.4, nine on Qt 6.8). They tell of that deliberate choice, not of a fault.
#include <QString>

namespace platform {

// From now on exactly those warnings are dropped; every other message passes on to the
// handler that was in place before. For the rest of the process: the engine's graphics
// thread may report its part after start-up.
void DropGraphicsProbeNotes();

// True for one of the lines the failed search prints.
bool IsGraphicsProbeNote(const QString& message);

} // namespace platform
