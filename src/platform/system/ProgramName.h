#pragma once
#include <QString>

namespace platform {

// The program's name: its window title, the title of its message boxes, the name of its
// web profile and of its per-user settings and folders.
inline const QString kProgramName = QStringLiteral("Pellorin");

// The id of the program's desktop entry (data/io.github.pellorin.Pellorin.desktop), by which
// the desktop and its portals know the program.
inline constexpr char kDesktopFileId[] = "io.github.pellorin.Pellorin";

} // namespace platform
