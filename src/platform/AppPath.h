#pragma once
#include <QString>

namespace platform {

// The folder of the program's executable, where its settings files live.
QString AppPath();
// Tests keep their settings files in a folder of their own.
void SetAppPathForTesting(const QString& folder);

} // namespace platform
