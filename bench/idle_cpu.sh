#!/usr/bin/env bash
# Boss-key figures: processor use while hidden with a watch active, and the time from the
# hotkey press to the window mapped again. See idle_cpu.py.
#   bench/idle_cpu.sh [path/to/Pellorin]      (needs DISPLAY with openbox and trayer)
set -euo pipefail
"$(dirname "$0")/../scripts/deps.sh" --bench # python3 and the screenshot tool
exec python3 "$(dirname "$0")/idle_cpu.py" "$@"
