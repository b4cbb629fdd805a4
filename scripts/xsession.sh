#!/usr/bin/env bash
# Starts a virtual X display with a window manager (openbox) and a tray host (trayer) and
# prints the variables to use it: eval "$(scripts/xsession.sh start)". Ends it with
# "scripts/xsession.sh stop".
set -euo pipefail
state=${PELLORIN_XSESSION_STATE:-/tmp/pellorin-xsession-$(id -u)}

start() {
    local display=${1:-}
    if [ -z "$display" ]; then
        for n in $(seq 90 140); do
            if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
        done
    fi
    mkdir -p "$state"
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$state/xvfb.log" 2>&1 &
    echo $! >"$state/xvfb.pid"
    for _ in $(seq 1 100); do
        DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The X server's own keys (Ctrl+Alt+F1..F12 and friends) would never reach a client.
    DISPLAY=$display setxkbmap -option srvrkeys:none >/dev/null 2>&1 || true
    DISPLAY=$display openbox >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    DISPLAY=$display trayer --edge bottom --align right --widthtype pixel --width 200 \
        --heighttype pixel --height 24 --transparent false >"$state/trayer.log" 2>&1 &
    echo $! >"$state/trayer.pid"
    sleep 0.5
    echo "export DISPLAY=$display"
}

stop() {
    for p in trayer openbox xvfb; do
        if [ -f "$state/$p.pid" ]; then
            kill "$(cat "$state/$p.pid")" 2>/dev/null || true
            rm -f "$state/$p.pid"
        fi
    done
}

case "${1:-}" in
start) start "${2:-}" ;;
stop) stop ;;
*) echo "usage: $0 start [DISPLAY] | stop" >&2; exit 2 ;;
esac
