#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the program and the tests need and this
# machine lacks, and makes the locale the settings-file tests write in.
#   scripts/deps.sh            build, program and tests
#   scripts/deps.sh --bench    the same, plus what the benchmarks in bench/ run
# Run as root, or as a user who may use sudo.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
    libqt6webenginecore6-bin libgl-dev libx11-dev libxkbcommon-dev
    # Qt's platform interface and the Wayland client library (waiting for the compositor)
    qt6-base-private-dev libwayland-dev
    # the Debian package (cpack -G DEB): CPack tells the executables apart with file, and
    # dpkg-shlibdeps comes with build-essential (dpkg-dev)
    file
    # the format check of CI (scripts/check-format.sh)
    clang-format
    # running: Chinese captions, a virtual display with a window manager and a tray host
    fonts-wqy-microhei xvfb openbox trayer
    # running: Qt's own words in Chinese (qtbase_zh_CN.qm: dialogs and message boxes,
    # qtwebengine_zh_CN.qm: the engine's context menu); the engine's own locale files come
    # with the engine (libqt6webengine6-data)
    qt6-translations-l10n
    # desktop tests: synthetic input and window-manager requests (xdotool, wmctrl), window
    # and display queries (xwininfo, xprop, xdpyinfo), the keyboard options (setxkbmap),
    # the locale tool and the source of the GBK locale (locales)
    xdotool wmctrl x11-utils x11-xkb-utils locales
    # tests that end processes by name run in a process namespace of their own (unshare)
    util-linux
    # Wayland tests: KWin's virtual session with XWayland, on a D-Bus session bus of their
    # own (dbus-daemon; dbus-bin for dbus-update-activation-environment and dbus-monitor)
    kwin-wayland xwayland dbus-daemon dbus-bin
    # ... the desktop's global-shortcuts portal with KDE's backend, Qt's Wayland plugin for a
    # native Wayland window, and KWin's fake-input protocol with what builds its client
    xdg-desktop-portal xdg-desktop-portal-kde qt6-wayland plasma-wayland-protocols
    libwayland-bin
)
if [ "${1:-}" = --bench ]; then
    # the benchmark drivers, their screenshots (import) and the browser they compare with
    packages+=(python3 imagemagick chromium)
fi

# Root runs apt-get itself; anyone else needs sudo, and is told so when it is missing.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "scripts/deps.sh: '$*' needs root; run this script as root or install sudo" >&2
        exit 1
    fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi

# The settings-file tests read and write names in the GBK code page under this locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.gbk'; then
    echo "Generating the locale zh_CN.GBK"
    as_root localedef -i zh_CN -f GBK zh_CN.GBK
fi
