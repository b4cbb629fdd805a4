#pragma once
// Changing one value of an INI file in place: every other line (other sections, other
// keys, comments, blank lines, line ends) stays byte for byte as it was, which rewriting the
// file through QSettings would not keep.
#include <QByteArray>
#include <optional>

namespace platform {

// True when `text` can stand as a section name, key or value in an INI file as it is, read
// back the same by QSettings: letters, digits, '_', '.' and '-' only, and not empty.
bool PlainIniWord(const QByteArray& text);

// The file `ini` with `key` in `[section]` set to `value`, or removed when there is none.
// Every line of that key in that section goes; a new one comes at the end of the section's
// last appearance, or in a new section at the end of the file. Lines are taken as QSettings
// takes them: a key line is "key=value", blanks around either ignored.
QByteArray WithIniValue(const QByteArray& ini, const QByteArray& section, const QByteArray& key,
                        const std::optional<QByteArray>& value);

} // namespace platform
