#include "support/ForumListLayout.h"

#include <QComboBox>
#include <QLineEdit>

namespace testenv {

std::vector<QLineEdit*> ForumListCells(Form主页& form) {
    std::vector<QLineEdit*> cells(forumlist::kLines);
    cells[forumlist::kHomeNameLine] = form.Tex原主页[0];
    cells[forumlist::kHomeAddressLine] = form.Tex原主页[1];
    for (int i = 0; i < kPageSlots; ++i) {
        cells[forumlist::ForumNameLine(i)] = form.Text3[i];
        cells[forumlist::ForumAddressLine(i)] = form.Text2[i];
    }
    for (int cell : forumlist::kSettingsCellOrder)
        cells[forumlist::SettingsCellLine(cell)] = form.Text3[cell];
    cells[forumlist::kBossKeyNameLine] = form.Text4;
    return cells;
}

QStringList ForumListTexts(Form主页& form) {
    QStringList texts;
    for (QLineEdit* cell : ForumListCells(form))
        texts.append(cell->text());
    return texts;
}

QStringList ComboEntries(Form主页& form) {
    QStringList entries;
    for (int i = 0; i < form.Combo1->count(); ++i)
        entries.append(form.Combo1->itemText(i));
    return entries;
}

QByteArray CrLfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

} // namespace testenv
