#pragma once
// The line layout of web.ini: the home entry, a name and an address line for each forum,
// the settings cells and the boss key's name, one cell of the window per line.
#include "form/Cells.h"
#include "form/Form.h"

#include <iterator>

namespace forumlist {

constexpr int kHomeNameLine = 0;
constexpr int kHomeAddressLine = 1;

// Forum i's name (Text3(i)) and address (Text2(i)).
constexpr int ForumNameLine(int forum) {
    return 2 + 2 * forum;
}
constexpr int ForumAddressLine(int forum) {
    return 3 + 2 * forum;
}

// The settings cells follow the forums; the prompt (52) comes before the flag it is about.
constexpr int kSettingsCellOrder[] = {kPromptCell, kOpenToolboxCell, kUnusedCell53, kUnusedCell54,
                                      kHotkeyLockedCell};
constexpr int kFirstSettingsLine = ForumNameLine(kPageSlots);
constexpr int SettingsCellLine(int cell) {
    for (int k = 0; k < int(std::size(kSettingsCellOrder)); ++k)
        if (kSettingsCellOrder[k] == cell) return kFirstSettingsLine + k;
    return -1;
}

constexpr int kOpenToolboxLine = SettingsCellLine(kOpenToolboxCell);
constexpr int kHotkeyLockedLine = SettingsCellLine(kHotkeyLockedCell);

// Text4, the boss key's name, is the last line.
constexpr int kBossKeyNameLine = kFirstSettingsLine + int(std::size(kSettingsCellOrder));
constexpr int kLines = kBossKeyNameLine + 1;

// wang.dat: the home name and the 51 forum names, one a line.
constexpr int kComboListLines = 1 + kPageSlots;

static_assert(kOpenToolboxLine == 105);
static_assert(kHotkeyLockedLine == 108);
static_assert(kLines == 110);
static_assert(kComboListLines == 52);

} // namespace forumlist
