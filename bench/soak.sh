#!/usr/bin/env bash
# Soak: Pellorin hidden in the tray with the pulse running, "打开全部网页" every minute against
# local pages, for SOAK_MINUTES minutes (default 30); prints the memory curve. See soak.py.
#   SOAK_MINUTES=30 bench/soak.sh [path/to/Pellorin]   (needs DISPLAY with openbox and trayer)
set -euo pipefail
"$(dirname "$0")/../scripts/deps.sh" --bench # python3 and the screenshot tool
exec python3 "$(dirname "$0")/soak.py" "$@"
