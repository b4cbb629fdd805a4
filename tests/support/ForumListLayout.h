#pragma once
// The cells of web.ini and wang.dat in line order, for tests that write odd files and check
// what the window shows and what the close path writes back.
#include "form/Form.h"
#include "settings/ForumListLayout.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace testenv {

// The cells of web.ini in line order.
std::vector<QLineEdit*> ForumListCells(Form主页& form);
QStringList ForumListTexts(Form主页& form);
// The entries of the forum-selection combo box, in list order.
QStringList ComboEntries(Form主页& form);

// The lines, each followed by CR LF, in UTF-8.
QByteArray CrLfLines(const QStringList& lines);

} // namespace testenv
