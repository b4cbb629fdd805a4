#include "platform/UserSettings.h"

#include <QSettings>

namespace platform {

QString GetSetting(const QString& appName, const QString& section, const QString& key) {
    // Kept in the user's configuration folder: ~/.config/<appName>/<appName>.ini on Linux.
    QSettings store(QSettings::IniFormat, QSettings::UserScope, appName, appName);
    return store.value(section + QLatin1Char('/') + key, QString()).toString();
}

} // namespace platform
