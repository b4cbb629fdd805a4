#!/usr/bin/env bash
# "打开全部网页" on 52 pages served from 127.0.0.1, against headless Chromium opening the same
# pages as tabs: time until all are loaded and PSS of all processes, median of RUNS runs.
#
#   bench/open_all.sh [path/to/Pellorin]      (needs DISPLAY; run.sh's build by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/Pellorin}
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: start scripts/xsession.sh first" >&2; exit 2; }
[ -x "$exe" ] || { echo "no executable at $exe" >&2; exit 2; }
# The peer browser is only needed here, so it is installed here rather than by deps.sh.
if ! command -v chromium >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
fi
exec python3 "$root/bench/open_all.py" "$exe"
