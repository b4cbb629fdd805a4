#include "support/ForumListFile.h"

#include <QFile>

namespace testenv {

ForumListFile::ForumListFile() : lines_(forumlist::kLines) {}

ForumListFile& ForumListFile::setHome(const QString& name, const QString& address) {
    setLine(forumlist::kHomeNameLine, name);
    return setLine(forumlist::kHomeAddressLine, address);
}

ForumListFile& ForumListFile::setForum(int forum, const QString& name, const QString& address) {
    setLine(forumlist::ForumNameLine(forum), name);
    return setLine(forumlist::ForumAddressLine(forum), address);
}

ForumListFile& ForumListFile::setCell(int cell, const QString& text) {
    const int line = forumlist::SettingsCellLine(cell);
    if (line < 0) qFatal("Text3(%d) is not a settings cell of web.ini", cell);
    return setLine(line, text);
}

ForumListFile& ForumListFile::setBossKeyName(const QString& name) {
    return setLine(forumlist::kBossKeyNameLine, name);
}

ForumListFile& ForumListFile::setLine(int line, const QString& text) {
    return setLineBytes(line, text.toUtf8());
}

ForumListFile& ForumListFile::setLineBytes(int line, const QByteArray& bytes) {
    lines_[line] = bytes;
    return *this;
}

ForumListFile& ForumListFile::append(const QString& text) {
    lines_.append(text.toUtf8());
    return *this;
}

QStringList ForumListFile::texts() const {
    QStringList texts;
    for (const QByteArray& line : lines_)
        texts.append(QString::fromUtf8(line));
    return texts;
}

QByteArray ForumListFile::bytes() const {
    QByteArray bytes;
    for (const QByteArray& line : lines_)
        bytes += line + "\r\n";
    return bytes;
}

bool ForumListFile::write(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes()) != -1 &&
           file.flush();
}

} // namespace testenv
