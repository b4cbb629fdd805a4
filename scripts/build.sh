#!/usr/bin/env bash
# Configures (once) and builds incrementally: scripts/build.sh BUILD_DIR [TARGET...].
# Ninja, RelWithDebInfo, ccache when present (CMakeLists.txt picks it up).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
case "$build" in /*) ;; *) build="$root/$build" ;; esac

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
ninja -C "$build" "$@"
