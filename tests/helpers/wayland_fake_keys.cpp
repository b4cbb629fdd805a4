// Presses a key combination through KWin's fake-input protocol, as a keyboard would: the
// compositor routes it like any real key (its global shortcuts first, then the focused
// window). KWin offers the protocol to any client only when it runs with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
//   wayland_fake_keys ctrl alt b     presses Ctrl, Alt and B in order, releases in reverse
#include "fake-input-client-protocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <linux/input-event-codes.h>
#include <vector>
#include <wayland-client.h>

namespace {

struct Key {
    const char* name;
    unsigned code;
};
constexpr Key kKeys[] = {
    {"ctrl", KEY_LEFTCTRL}, {"alt", KEY_LEFTALT}, {"shift", KEY_LEFTSHIFT},
    {"meta", KEY_LEFTMETA}, {"a", KEY_A},         {"b", KEY_B},
    {"c", KEY_C},           {"d", KEY_D},         {"e", KEY_E},
    {"f", KEY_F},           {"g", KEY_G},         {"h", KEY_H},
    {"i", KEY_I},           {"j", KEY_J},         {"k", KEY_K},
    {"l", KEY_L},           {"m", KEY_M},         {"n", KEY_N},
    {"o", KEY_O},           {"p", KEY_P},         {"q", KEY_Q},
    {"r", KEY_R},           {"s", KEY_S},         {"t", KEY_T},
    {"u", KEY_U},           {"v", KEY_V},         {"w", KEY_W},
    {"x", KEY_X},           {"y", KEY_Y},         {"z", KEY_Z},
    {"f4", KEY_F4},         {"f9", KEY_F9},       {"escape", KEY_ESC},
};
constexpr unsigned kPressed = 1, kReleased = 0;

org_kde_kwin_fake_input* fakeInput = nullptr;

void Announced(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        fakeInput = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
}
void Removed(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener = {Announced, Removed};

} // namespace

int main(int argc, char** argv) {
    std::vector<unsigned> codes;
    for (int i = 1; i < argc; ++i) {
        const Key* found = nullptr;
        for (const Key& key : kKeys)
            if (std::strcmp(key.name, argv[i]) == 0) found = &key;
        if (!found) {
            std::fprintf(stderr, "wayland_fake_keys: unknown key '%s'\n", argv[i]);
            return 2;
        }
        codes.push_back(found->code);
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "wayland_fake_keys: no Wayland display\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(stderr, "wayland_fake_keys: the compositor offers no fake input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "Pellorin tests", "presses the boss key");
    for (unsigned code : codes)
        org_kde_kwin_fake_input_keyboard_key(fakeInput, code, kPressed);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        org_kde_kwin_fake_input_keyboard_key(fakeInput, *code, kReleased);
    // Done once the compositor has read every request.
    const bool done = wl_display_roundtrip(display) >= 0;
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return done ? 0 : 1;
}
