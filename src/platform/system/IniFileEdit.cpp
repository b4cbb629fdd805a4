#include "platform/system/IniFileEdit.h"

#include <QByteArrayList>

namespace platform {
namespace {

// A line without its line end, and the end it had ("\n", "\r\n" or none at the file's end).
struct Line {
    QByteArray text;
    QByteArray end;
};

QList<Line> SplitLines(const QByteArray& ini) {
    QList<Line> lines;
    qsizetype from = 0;
    while (from < ini.size()) {
        const qsizetype newline = ini.indexOf('\n', from);
        if (newline < 0) {
            lines.append({ini.mid(from), {}});
            break;
        }
        qsizetype textEnd = newline;
        if (textEnd > from && ini.at(textEnd - 1) == '\r') --textEnd;
        lines.append({ini.mid(from, textEnd - from), ini.mid(textEnd, newline + 1 - textEnd)});
        from = newline + 1;
    }
    return lines;
}

// The section a "[name]" line opens; nothing for any other line.
std::optional<QByteArray> SectionOf(const QByteArray& text) {
    const QByteArray trimmed = text.trimmed();
    if (trimmed.size() < 2 || !trimmed.startsWith('[') || !trimmed.endsWith(']')) return {};
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

bool IsKeyLine(const QByteArray& text, const QByteArray& key) {
    const qsizetype equals = text.indexOf('=');
    return equals > 0 && text.left(equals).trimmed() == key;
}

// The line end the file uses: that of its first line, "\n" when it has none.
QByteArray LineEndOf(const QList<Line>& lines) {
    return lines.isEmpty() || lines.first().end.isEmpty() ? QByteArray("\n") : lines.first().end;
}

} // namespace

bool PlainIniWord(const QByteArray& text) {
    if (text.isEmpty()) return false;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!plain) return false;
    }
    return true;
}

QByteArray WithIniValue(const QByteArray& ini, const QByteArray& section, const QByteArray& key,
                        const std::optional<QByteArray>& value) {
    const QList<Line> lines = SplitLines(ini);
    const QByteArray lineEnd = LineEndOf(lines);
    QList<Line> kept;
    bool inSection = false;
    qsizetype insertAt = -1; // after the last line with content in the section's last appearance
    for (const Line& line : lines) {
        if (const std::optional<QByteArray> opened = SectionOf(line.text)) {
            inSection = *opened == section;
            if (inSection) insertAt = kept.size() + 1;
        } else if (inSection && IsKeyLine(line.text, key)) {
            continue;
        } else if (inSection && !line.text.trimmed().isEmpty()) {
            insertAt = kept.size() + 1;
        }
        kept.append(line);
    }
    if (value) {
        // The last line of the file may lack its end; the new line must not join it.
        if (!kept.isEmpty() && kept.last().end.isEmpty()) kept.last().end = lineEnd;
        const Line entry{key + '=' + *value, lineEnd};
        if (insertAt < 0) {
            if (!kept.isEmpty() && !kept.last().text.trimmed().isEmpty())
                kept.append({{}, lineEnd});
            kept.append({'[' + section + ']', lineEnd});
            kept.append(entry);
        } else {
            if (insertAt > 0 && kept[insertAt - 1].end.isEmpty()) kept[insertAt - 1].end = lineEnd;
            kept.insert(insertAt, entry);
        }
    }
    QByteArray result;
    result.reserve(ini.size() + 64);
    for (const Line& line : kept)
        result += line.text + line.end;
    return result;
}

} // namespace platform
