#pragma once
// web.ini as a test writes it: the program's line layout, each line set by the cell it
// fills. Lines start empty; lines after the forum list can be added to see whether a save
// rewrote the file.
#include "settings/ForumListLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testenv {

class ForumListFile {
  public:
    ForumListFile();

    ForumListFile& setHome(const QString& name, const QString& address);
    ForumListFile& setForum(int forum, const QString& name, const QString& address);
    // A settings cell of Text3 (kOpenToolboxCell, kHotkeyLockedCell, ...).
    ForumListFile& setCell(int cell, const QString& text);
    ForumListFile& setBossKeyName(const QString& name);
    // A line by its 0-based number, for files that fill every line by a rule; the bytes need
    // not be text.
    ForumListFile& setLine(int line, const QString& text);
    ForumListFile& setLineBytes(int line, const QByteArray& bytes);
    // One more line after the forum list.
    ForumListFile& append(const QString& text);

    const QList<QByteArray>& lines() const { return lines_; }
    // The lines decoded from UTF-8.
    QStringList texts() const;
    // Each line followed by CR LF, as the program writes the file.
    QByteArray bytes() const;
    // Writes bytes() to the file; false when it could not.
    bool write(const QString& path) const;

  private:
    QList<QByteArray> lines_;
};

} // namespace testenv
