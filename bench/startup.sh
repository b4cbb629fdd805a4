#!/usr/bin/env bash
# Start-up figures of Pellorin: the time from process start to the main window shown, and
# the memory at that moment as PSS summed over the program and every process it started
# (the web engine's helpers). Median of RUNS runs (default 5), each from a fresh copy of
# the executable with private per-user folders, so no run finds another's profile or lock.
#
#   bench/startup.sh [path/to/Pellorin]      (needs DISPLAY; run.sh's build by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/Pellorin}
runs=${RUNS:-5}
"$root/scripts/deps.sh"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start scripts/xsession.sh first" >&2; exit 2; }
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }

# PSS in KiB of one process; 0 when it is gone or unreadable.
pss_of() {
    awk '/^Pss:/ { print $2; found = 1 } END { if (!found) print 0 }' \
        "/proc/$1/smaps_rollup" 2>/dev/null || echo 0
}

# The process and all its descendants, from the parent links in /proc/*/stat.
tree_of() {
    local all
    all=$(for stat in /proc/[0-9]*/stat; do
        # "pid (comm) state ppid ...": the command may hold spaces.
        sed -E 's/^([0-9]+) \(.*\) . ([0-9]+) .*/\1 \2/' "$stat" 2>/dev/null || true
    done)
    local frontier=("$1") found=("$1")
    while [ ${#frontier[@]} -gt 0 ]; do
        local next=()
        for p in "${frontier[@]}"; do
            while read -r child parent; do
                [ "$parent" = "$p" ] && next+=("$child")
            done <<<"$all"
        done
        found+=("${next[@]}")
        frontier=("${next[@]}")
    done
    echo "${found[@]}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The program starts for root only when told to run without the web engine's sandbox.
root_switches=()
[ "$(id -u)" -eq 0 ] && root_switches=(--no-sandbox)

times=() pss=() procs=()
for run in $(seq 1 "$runs"); do
    work=$(mktemp -d)
    mkdir -p "$work/bin" "$work/home/runtime" "$work/home/config" "$work/home/data" \
        "$work/home/cache"
    chmod 700 "$work/home/"*
    cp "$exe" "$work/bin/Pellorin"

    start=$(date +%s%N)
    XDG_RUNTIME_DIR=$work/home/runtime XDG_CONFIG_HOME=$work/home/config \
        XDG_DATA_HOME=$work/home/data XDG_CACHE_HOME=$work/home/cache \
        "$work/bin/Pellorin" "${root_switches[@]}" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync waits half a second between looks; poll more finely.
    until xdotool search --all --onlyvisible --pid "$pid" --name '^Pellorin$' >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "Pellorin ended before showing its window" >&2; exit 1; }
        sleep 0.02
    done
    shown=$(date +%s%N)

    total=0 count=0
    for p in $(tree_of "$pid"); do
        total=$((total + $(pss_of "$p")))
        count=$((count + 1))
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$work"

    ms=$(((shown - start) / 1000000))
    times+=("$ms") pss+=("$total") procs+=("$count")
    echo "run $run: window shown after $ms ms, PSS $((total / 1024)) MiB in $count processes"
done

t=$(printf '%s\n' "${times[@]}" | median)
m=$(printf '%s\n' "${pss[@]}" | median)
echo "median of $runs runs: window shown after $t ms; PSS at that moment $((m / 1024)) MiB" \
    "($m KiB, program and web engine processes)"
