#!/usr/bin/env bash
# Starts KWin's virtual Wayland session, with XWayland, on a D-Bus session bus of its own
# through which the desktop portal and its KDE backend are started on demand, and prints the
# variables to use it: eval "$(scripts/wayland-session.sh start)". Ends it with
# "scripts/wayland-session.sh stop". The state folder (PELLORIN_WAYLAND_STATE) is the
# session's own: its runtime folder, bus address, logs and process ids.
set -euo pipefail
state=${PELLORIN_WAYLAND_STATE:-/tmp/pellorin-wayland-$(id -u)}

fail() {
    echo "wayland-session.sh: $1" >&2
    for log in "$state"/*.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
    done
    stop
    exit 1
}

start() {
    mkdir -p "$state"
    local runtime="$state/runtime"
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    # XWayland makes its socket there and gives up when the folder is missing.
    if [ ! -d /tmp/.X11-unix ]; then
        mkdir -p /tmp/.X11-unix
        chmod 1777 /tmp/.X11-unix
    fi
    # Debian's kwin_wayland carries a file capability (CAP_SYS_RESOURCE), and a container may
    # refuse to run a file that asks for one; a copy asks for nothing.
    cp "$(command -v kwin_wayland)" "$state/kwin_wayland"

    # KWin keeps the global shortcuts it is given (and its other settings) in its
    # configuration folder: a session of its own starts from nothing, whatever sessions
    # before it were given.
    local config="$state/config"
    mkdir -p "$config"
    chmod 700 "$config"
    export XDG_CONFIG_HOME="$config"

    dbus-daemon --session --fork --print-address=3 --print-pid=4 \
        3>"$state/bus-address" 4>"$state/dbus.pid" 2>"$state/dbus.log" ||
        fail "the D-Bus session bus did not start"
    local bus
    bus=$(head -n 1 "$state/bus-address")

    # KWin starts this program once XWayland runs, with DISPLAY set: it tells the X display's
    # name (KWin goes on when it ends).
    cat >"$state/announce" <<ANNOUNCE
#!/bin/sh
echo "\$DISPLAY" >"$state/display.part" && mv "$state/display.part" "$state/display"
ANNOUNCE
    chmod +x "$state/announce"
    rm -f "$state/display"
    local socket="pellorin-wayland-$$"
    # Given as a full path, the socket is found whatever runtime folder a client has (the
    # tests give the program one of its own).
    local wayland="$runtime/$socket"

    # The portal (from 1.20 on) takes a program's name only when it finds the program's
    # desktop file, as it does for an installed program.
    local data="$state/data"
    mkdir -p "$data/applications"
    cp "$(dirname "$0")/../data/io.github.pellorin.Pellorin.desktop" "$data/applications/"

    # Programs the bus starts (the portal and its backend) get the session's variables, and
    # before KWin starts: KWin 6 starts the portal itself, which keeps the variables it
    # started with (without the desktop's name it offers no backend's portals).
    env DBUS_SESSION_BUS_ADDRESS="$bus" WAYLAND_DISPLAY="$wayland" \
        XDG_CURRENT_DESKTOP=KDE XDG_RUNTIME_DIR="$runtime" \
        XDG_DATA_DIRS="$data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
        dbus-update-activation-environment WAYLAND_DISPLAY XDG_CURRENT_DESKTOP \
        XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_DATA_DIRS >"$state/activation.log" 2>&1 ||
        fail "dbus-update-activation-environment failed"
    # Any client may use KWin's fake-input protocol (the tests press keys with it).
    env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$runtime" DBUS_SESSION_BUS_ADDRESS="$bus" \
        XDG_CURRENT_DESKTOP=KDE KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        "$state/kwin_wayland" --virtual --xwayland --socket "$socket" --width 1280 \
        --height 1024 "$state/announce" >"$state/kwin.log" 2>&1 &
    echo $! >"$state/kwin.pid"
    for _ in $(seq 1 300); do
        [ -s "$state/display" ] && break
        kill -0 "$(cat "$state/kwin.pid")" 2>/dev/null || fail "kwin_wayland ended"
        sleep 0.1
    done
    [ -s "$state/display" ] || fail "XWayland did not start within 30 s"
    local display
    display=$(cat "$state/display")
    # The X display's name comes last: programs the bus starts from now on get it too.
    env DBUS_SESSION_BUS_ADDRESS="$bus" DISPLAY="$display" \
        dbus-update-activation-environment DISPLAY >>"$state/activation.log" 2>&1 ||
        fail "dbus-update-activation-environment failed"

    echo "export DBUS_SESSION_BUS_ADDRESS='$bus'"
    echo "export WAYLAND_DISPLAY='$wayland'"
    echo "export DISPLAY='$display'"
    echo "export XDG_CURRENT_DESKTOP=KDE"
    echo "export XDG_SESSION_TYPE=wayland"
}

stop() {
    for p in kwin dbus; do
        if [ -f "$state/$p.pid" ]; then
            kill "$(cat "$state/$p.pid")" 2>/dev/null || true
            rm -f "$state/$p.pid"
        fi
    done
}

case "${1:-}" in
start) start ;;
stop) stop ;;
*) echo "usage: $0 start | stop" >&2; exit 2 ;;
esac
