#!/usr/bin/env bash
# Starts a virtual X display with a window manager (openbox) and a tray host (trayer) and
# prints the variables to use it: eval "$(scripts/xsession.sh start)". Ends it with
# "scripts/xsession.sh stop".
set -euo pipefail
state=${PELLORIN_XSESSION_STATE:-/tmp/pellorin-xsession-$(id -u)}

start() {
    local display=${1:-}
    mkdir -p "$state"
    if [ -n "$display" ]; then
        Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
    else
        # The server picks a free display itself and writes its number: a display is also
        # taken when only its abstract socket exists (another session, a chroot beside
        # this one), which no file in /tmp shows.
        rm -f "$state/display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$state/display" \
            >"$state/xvfb.log" 2>&1 &
        echo $! >"$state/xvfb.pid"
        for _ in $(seq 1 100); do
            [ -s "$state/display" ] && break
            sleep 0.1
        done
        display=":$(tr -d '[:space:]' <"$state/display")"
    fi
    for _ in $(seq 1 100); do
        DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if ! kill -0 "$(cat "$state/xvfb.pid")" 2>/dev/null; then
        echo "xsession.sh: the X server did not start:" >&2
        cat "$state/xvfb.log" >&2
        exit 1
    fi
    # The X server's own keys (Ctrl+Alt+F1..F12 and friends) would never reach a client.
    DISPLAY=$display setxkbmap -option srvrkeys:none >/dev/null 2>&1 || true
    DISPLAY=$display openbox >"$state/openbox.log" 2>&1 &
    echo $! >"$state/openbox.pid"
    DISPLAY=$display trayer --edge bottom --align right --widthtype pixel --width 200 \
        --heighttype pixel --height 24 --transparent false >"$state/trayer.log" 2>&1 &
    echo $! >"$state/trayer.pid"
    # Ready once the window manager has announced itself and the tray host has its panel.
    for _ in $(seq 1 100); do
        DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")' &&
            break
        sleep 0.1
    done
    # A window manager or tray host that could not reach the display (another session's
    # server answering on the same number, say) would leave every window test to fail.
    local helper
    for helper in openbox trayer; do
        if ! kill -0 "$(cat "$state/$helper.pid")" 2>/dev/null; then
            echo "xsession.sh: $helper did not start on $display:" >&2
            cat "$state/$helper.log" "$state/xvfb.log" >&2
            stop
            exit 1
        fi
    done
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
