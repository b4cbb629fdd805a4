#pragma once
#include <QIcon>

// The 32 × 32 icon of the program's windows and of its tray entry.
QIcon AppIcon();
