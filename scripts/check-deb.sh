#!/usr/bin/env bash
# Builds the Debian package, installs it and runs the installed program the way a user of
# a new machine would: as a normal user, on a display of that user's own. Meant for a
# brand-new Debian 12 (for example `../shared/fresh-machine.sh -- scripts/check-deb.sh`);
# run as root. It installs packages and the package it builds, and makes (and at the end
# removes) the user pellorin-check.
#
# Checks, each with a PASS or FAIL line:
#   - the package builds and installs, with the command, desktop entry, icons, metadata
#     and manual page where desktops look for them, and the first two pass their validators;
#   - the installed program shows its window "Pellorin" to a normal user;
#   - closing the window saves the forum list (web.ini) in ~/.config/Pellorin/, a folder
#     for the user alone;
#   - a second start shows the window again and finds the saved file as it was.
# Exits with 0 when all passed, 1 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-deb.sh: run as root" >&2; exit 2; }

build=$root/build-deb
user=pellorin-check
id=io.github.pellorin.Pellorin
wait_seconds=${PELLORIN_CHECK_TIMEOUT:-120}
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Stops at a failure that leaves nothing further to check.
give_up() { fail "$*"; echo "check-deb.sh: $failures check(s) failed"; exit 1; }

# --- build, package, install -----------------------------------------------------------
scripts/deps.sh
rm -rf "$build"
cmake -S "$root" -B "$build" -G Ninja -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB)
debs=("$build"/pellorin_*_amd64.deb)
[ -f "${debs[0]}" ] || give_up "cpack made no pellorin_*_amd64.deb"
pass "package built: $(basename "${debs[0]}")"
dpkg-deb -I "${debs[0]}" | sed -n 's/^ *\(Depends:.*\)/  \1/p'

apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${debs[0]}" ||
    give_up "apt-get install of the package"
pass "package installed"

for f in /usr/bin/pellorin /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man1/pellorin.1 \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/{16x16,22x22,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    if [ -f "$f" ]; then pass "installed $f"; else fail "missing $f"; fi
done

# The validators (desktop-file-utils, appstream) and useradd (passwd), which a minimal
# Debian lacks.
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    desktop-file-utils appstream passwd >/dev/null
if desktop-file-validate /usr/share/applications/$id.desktop; then
    pass "desktop-file-validate"
else
    fail "desktop-file-validate"
fi
if appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml; then
    pass "appstreamcli validate"
else
    fail "appstreamcli validate"
fi

# --- a normal user with a display of their own ----------------------------------------
created_user=0
if ! id "$user" >/dev/null 2>&1; then
    useradd -m -s /bin/bash "$user"
    created_user=1
fi
home=$(getent passwd "$user" | cut -d: -f6)
uid=$(id -u "$user")
rm -rf "$home/.config/Pellorin" "$home/.local/share/Pellorin" "$home/.cache/Pellorin"
work=$(mktemp -d /tmp/pellorin-check.XXXXXX)
chmod 755 "$work"
runtime=$work/runtime
session=$work/xsession
install -d -o "$user" -m 700 "$runtime" "$session"
# The session script, where the user may read it.
install -m 755 scripts/xsession.sh "$work/xsession.sh"

as_user() {
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" \
        XDG_RUNTIME_DIR="$runtime" PELLORIN_XSESSION_STATE="$session" "$@"
}

program_pid=
finish() {
    set +e
    stop_program
    as_user "$work/xsession.sh" stop
    # The web engine's helpers may outlive the program by a moment.
    pkill -KILL -u "$user" 2>/dev/null
    [ "$created_user" = 1 ] && userdel -r "$user" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

# The X server's socket folder, which only root may make as it should be.
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
eval "$(as_user "$work/xsession.sh" start)"
echo "Display $DISPLAY runs for $user"

# The web engine's sandbox needs user namespaces, which the kernel refuses inside a chroot
# (as on ../shared/fresh-machine.sh's machine); there the program runs without it.
switches=()
if ! as_user unshare --user --map-root-user true 2>/dev/null; then
    echo "NOTE: no user namespaces here (a chroot?): pellorin runs with --no-sandbox"
    switches=(--no-sandbox)
fi

# Starts the installed program as the user and waits until its main window is on screen;
# sets window and program_pid.
start_program() {
    as_user pellorin "${switches[@]}" >>"$work/pellorin.log" 2>&1 &
    window=$(as_user timeout "$wait_seconds" xdotool search --sync --onlyvisible --name '^Pellorin$' |
        head -n 1) || true
    if [ -z "$window" ]; then
        cat "$work/pellorin.log"
        give_up "no window 'Pellorin' on screen within ${wait_seconds}s of starting /usr/bin/pellorin"
    fi
    program_pid=$(as_user xdotool getwindowpid "$window")
}

# Ends the program (closing only hides it) and waits until it is gone.
stop_program() {
    [ -n "$program_pid" ] || return 0
    kill "$program_pid" 2>/dev/null || true
    for _ in $(seq 1 $((wait_seconds * 10))); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then kill -9 "$program_pid" 2>/dev/null || true; fi
    program_pid=
}

# --- first run: show, close, save ------------------------------------------------------
start_program
pass "the installed program shows its window (0x$(printf %x "$window"), process $program_pid)"
class=$(as_user xprop -id "$window" WM_CLASS | sed 's/.*= //')
echo "  WM_CLASS of the window: $class"
case "$class" in
*'"Pellorin"') pass "window class Pellorin, as StartupWMClass in the desktop entry says" ;;
*) fail "window class $class, the desktop entry says StartupWMClass=Pellorin" ;;
esac

as_user wmctrl -i -c "$window"
# Closing saves first, then hides the window: once it is off screen, the save is done.
hidden=0
for _ in $(seq 1 $((wait_seconds * 10))); do
    if ! as_user xdotool search --onlyvisible --name '^Pellorin$' >/dev/null 2>&1; then
        hidden=1
        break
    fi
    sleep 0.1
done
if [ "$hidden" = 1 ]; then pass "closing the window hides it"; else fail "the window stays on screen after a close request"; fi
if ! kill -0 "$program_pid" 2>/dev/null; then fail "the program ended on close (it should stay in the tray)"; fi

saved=$home/.config/Pellorin/web.ini
if [ -f "$saved" ]; then
    pass "the forum list was saved to $saved"
    cp "$saved" "$work/web.ini.first"
else
    fail "no $saved after closing the window (files found: $(find "$home" /usr/bin -name web.ini 2>/dev/null | tr '\n' ' '))"
fi
folder_mode=$(stat -c %a "$home/.config/Pellorin" 2>/dev/null || echo none)
if [ "$folder_mode" = 700 ]; then
    pass "$home/.config/Pellorin has mode 700"
else
    fail "$home/.config/Pellorin has mode $folder_mode, not 700"
fi

# --- second run: the saved list is still there -----------------------------------------
stop_program
start_program
pass "the installed program shows its window again"
if [ -f "$work/web.ini.first" ] && cmp "$work/web.ini.first" "$saved"; then
    pass "web.ini is as the first run saved it"
else
    fail "web.ini is not as the first run saved it"
fi
stop_program

if [ "$failures" -eq 0 ]; then
    echo "check-deb.sh: all checks passed"
    exit 0
fi
echo "check-deb.sh: $failures check(s) failed"
exit 1
