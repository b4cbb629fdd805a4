#include "platform/system/UserSettings.h"

#include "platform/system/FileReplace.h"
#include "platform/system/IniFileEdit.h"
#include "platform/system/PrivateFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <optional>

namespace platform {
namespace {

// Kept in the user's configuration folder: ~/.config/<appName>/<appName>.ini on Linux.
QSettings Store(const QString& appName) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName);
}

bool ChangeSetting(const QString& appName, const QString& section, const QString& key,
                   const std::optional<QString>& value) {
    const QByteArray sectionWord = section.toLatin1(), keyWord = key.toLatin1();
    if (!PlainIniWord(sectionWord) || !PlainIniWord(keyWord)) return false;
    std::optional<QByteArray> valueWord;
    if (value) {
        valueWord = value->toLatin1();
        if (!PlainIniWord(*valueWord)) return false;
    }
    const QString path = Store(appName).fileName();
    QByteArray old;
    QFile file(path);
    if (file.exists()) {
        // A file that is there but cannot be read is never overwritten.
        if (!file.open(QIODevice::ReadOnly)) return false;
        old = file.readAll();
        if (file.error() != QFileDevice::NoError) return false;
        file.close();
    } else if (!value) {
        return true; // nothing to remove
    } else {
        const QString folder = QFileInfo(path).path();
        if (!QFileInfo(folder).isDir() && !MakePrivateFolder(folder)) return false;
    }
    const QByteArray changed = WithIniValue(old, sectionWord, keyWord, valueWord);
    return changed == old || ReplaceFile(path, changed);
}

} // namespace

QString GetSetting(const QString& appName, const QString& section, const QString& key) {
    const QVariant value = Store(appName).value(section + QLatin1Char('/') + key, QString());
    // The ini reader turns an unquoted text with commas into a list; the value is one text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value) {
    return ChangeSetting(appName, section, key, value);
}

bool DeleteSetting(const QString& appName, const QString& section, const QString& key) {
    return ChangeSetting(appName, section, key, std::nullopt);
}

QList<std::pair<QString, QString>> GetAllSettings(const QString& appName, const QString& section) {
    QSettings store = Store(appName);
    store.beginGroup(section);
    QList<std::pair<QString, QString>> all;
    for (const QString& key : store.childKeys())
        all.append({key, store.value(key).toString()});
    return all;
}

} // namespace platform
