#pragma once
// The line layout of web.ini and wang.dat as the window's cells give it, for tests that
// write odd files and check what the window shows and what the close path writes back.
#include "form/Form.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

namespace testenv {

constexpr int kForumListLines = 110;
constexpr int kComboListLines = 52;

// The cells of web.ini in line order: home entry, 51 name/address pairs, the settings
// cells 52, 51, 53, 54, 55 and the boss key's name.
std::vector<QLineEdit*> ForumListCells(Form主页& form);
QStringList ForumListTexts(Form主页& form);
// The entries of the forum-selection combo box, in list order.
QStringList ComboEntries(Form主页& form);

// The lines, each followed by CR LF, in UTF-8.
QByteArray CrLfLines(const QStringList& lines);

} // namespace testenv
