#!/usr/bin/env bash
# "打开全部网页" on 52 pages served from 127.0.0.1-52, against headless Chromium opening the
# same pages as tabs: time until all are loaded and PSS of all processes, median of RUNS
# runs, for the forum-like and the script-heavy page sets side by side.
#
#   [SET=forum|script|forum,script] [RUNS=3] bench/open_all.sh [path/to/Pellorin]
#   (needs DISPLAY; run.sh's build by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/Pellorin}
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start scripts/xsession.sh first" >&2; exit 2; }
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }
# python3, and the peer browser the figures are compared with.
"$root/scripts/deps.sh" --bench
exec python3 "$root/bench/open_all.py" "$exe"
