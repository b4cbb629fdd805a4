#include "form/DefaultAddresses.h"

#include "platform/ProgramName.h"
#include "platform/UserSettings.h"

QString DefaultForumAddress() {
    const QString configured = platform::GetSetting(
        platform::kProgramName, QStringLiteral("settings"), QStringLiteral("defaultAddress"));
    return configured.isEmpty() ? QStringLiteral("https://www.example.org/") : configured;
}
