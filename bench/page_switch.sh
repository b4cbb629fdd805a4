#!/usr/bin/env bash
# Page switches (下页, 上页, the forum box) timed until the page is on screen, over all 51
# forums, for the forum-like and the script-heavy page sets. See page_switch.py.
#
#   [SET=forum|script|forum,script] [ROUNDS=3] bench/page_switch.sh [path/to/Pellorin]
#   (needs DISPLAY; the timing program is bench/page_switch in the build folder of the given
#   Pellorin, run.sh's build by default: ninja -C build bench_page_switch)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/Pellorin}
program=$(dirname "$exe")/bench/page_switch
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start scripts/xsession.sh first" >&2; exit 2; }
[ -x "$program" ] || {
    echo "no benchmark program at $program: ninja -C $(dirname "$exe") bench_page_switch" >&2
    exit 2
}
command -v python3 >/dev/null || { echo "python3 is missing: scripts/deps.sh --bench" >&2; exit 2; }
exec python3 "$root/bench/page_switch.py" "$program"
