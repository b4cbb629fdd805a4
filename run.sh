#!/usr/bin/env bash
# Installs what is missing, builds Pellorin incrementally into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
scripts/build.sh build Pellorin

if [ -z "${DISPLAY:-}" ]; then
    echo "No DISPLAY: starting a virtual display (Xvfb with openbox and trayer)."
    eval "$(scripts/xsession.sh start)"
    echo "Pellorin runs on DISPLAY=$DISPLAY; stop the display with: scripts/xsession.sh stop"
fi

# The settings files are written in the locale's character set; without a real one
# (no locale, the plain C locale, or one that is not installed) the program runs in UTF-8.
charmap=$(locale charmap 2>/dev/null || true)
if [ -z "$charmap" ] || [ "$charmap" = "ANSI_X3.4-1968" ]; then
    unset LC_ALL LC_CTYPE
    export LANG=C.UTF-8
fi

# The web engine cannot start its sandbox for root, and the program starts for root only
# when told to do without it.
if [ "$(id -u)" -eq 0 ]; then
    echo "Running as root: Pellorin starts with --no-sandbox (the web engine runs without its sandbox)."
    exec build/Pellorin --no-sandbox
fi
exec build/Pellorin
