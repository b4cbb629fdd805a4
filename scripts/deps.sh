#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the program and the tests need and this
# machine lacks. Run as root (or with sudo available).
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-webengine-dev-tools
    libqt6webenginecore6-bin libgl-dev libx11-dev libxkbcommon-dev
    # running: Chinese captions, a virtual display with a window manager and a tray host
    fonts-wqy-microhei xvfb xauth openbox trayer
    # desktop tests: synthetic input and window-manager requests, locales for code pages
    xdotool wmctrl x11-utils x11-xkb-utils locales
    # tests that end processes by name run in a process namespace of their own (unshare)
    util-linux
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
