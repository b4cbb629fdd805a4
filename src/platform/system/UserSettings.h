#pragma once
#include <QString>

namespace platform {

// Reads one per-user string value (application, section, key); absent reads as "".
QString GetSetting(const QString& appName, const QString& section, const QString& key);

// Writes one per-user value, or removes it (DeleteSetting). Only that key's line changes:
// the user's other keys, sections and comments stay as they were, and the file is replaced
// in one step, so a failure keeps the old one whole. Section, key and value must be plain
// words (letters, digits, '_', '.', '-'). False, with the file untouched, when the value
// cannot be written or the file exists but cannot be read.
bool SaveSetting(const QString& appName, const QString& section, const QString& key,
                 const QString& value);
bool DeleteSetting(const QString& appName, const QString& section, const QString& key);

// Every key of a section with its value, in the file's order (for values written with
// SaveSetting).
QList<std::pair<QString, QString>> GetAllSettings(const QString& appName, const QString& section);

} // namespace platform
