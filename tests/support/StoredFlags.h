#pragma once
// Texts a stored on/off flag of web.ini (open the toolbox at start, boss key locked) may
// hold, and whether start-up takes each as set: only the exact text "1" is.
#include <QString>

namespace testenv {

struct StoredFlag {
    const char* row;
    const char* text;
    bool set;
};

inline constexpr StoredFlag kStoredFlags[] = {
    {"1", "1", true},
    {"0", "0", false},
    {"space 1", " 1", false},
    {"empty", "", false},
    {"other text", "yes", false},
};

} // namespace testenv
