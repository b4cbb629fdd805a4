#pragma once
// Reading and writing the program's line-oriented text files in the ANSI code page.
#include <QString>
#include <QStringList>
#include <optional>

namespace settings {

// Splits file content into lines; a line ends at CR or at CR LF, and a line end after the
// last line adds no empty line.
QStringList SplitLines(const QString& content);

// Whether a settings file counts as present: an existing regular file.
bool SettingsFileExists(const QString& path);

// The file's lines, or nothing when it cannot be opened or read.
std::optional<QStringList> ReadLines(const QString& path);

// Replaces the file with the given lines, each followed by CR LF, in one step: the old file
// stays whole until the new one is complete on disk. False when it could not be written.
bool WriteLines(const QString& path, const QStringList& lines);

QString ForumListPath(); // web.ini in the settings folder (platform::SettingsFolder)
QString ComboListPath(); // wang.dat in the settings folder

} // namespace settings
