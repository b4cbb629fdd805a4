#pragma once
#include <QString>

namespace platform {

// The folder of the program's executable, where its settings files live.
QString AppPath();
// The folder of the settings files: the executable's folder when this user may write in it
// (a build folder, a copy in the user's own folder), as ever; otherwise, as for a program
// installed system-wide, a folder of the user's own, $XDG_CONFIG_HOME/Pellorin, made with
// mode 0700. Chosen at the first call for the whole run (for each executable folder), so a
// folder that turns read-only later fails the save instead of moving the files.
QString SettingsFolder();
// Tests keep their settings files in a folder of their own.
void SetAppPathForTesting(const QString& folder);

} // namespace platform
