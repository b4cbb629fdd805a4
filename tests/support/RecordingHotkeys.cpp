#include "support/RecordingHotkeys.h"

namespace testenv {

bool RecordingHotkeys::RegisterHotKey(platform::HWND window, int id, unsigned modifiers,
                                      unsigned virtualKey) {
    calls.push_back({window, id, modifiers, virtualKey});
    return true;
}

} // namespace testenv
