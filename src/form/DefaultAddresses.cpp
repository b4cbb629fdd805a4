#include "form/DefaultAddresses.h"

#include "platform/UserSettings.h"

QString DefaultForumAddress() {
    const QString configured = platform::GetSetting(
        QStringLiteral("Pellorin"), QStringLiteral("settings"), QStringLiteral("defaultAddress"));
    return configured.isEmpty() ? QStringLiteral("https://www.example.org/") : configured;
}
