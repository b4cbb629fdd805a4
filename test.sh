#!/usr/bin/env bash
# Installs what is missing, builds every target incrementally into build/ and runs all
# tests with ctest on a private virtual display. Exits with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
scripts/build.sh build

# Always a fresh display of our own, ended however the tests end.
export PELLORIN_XSESSION_STATE
PELLORIN_XSESSION_STATE=$(mktemp -d /tmp/pellorin-test-xsession.XXXXXX)
trap 'scripts/xsession.sh stop; rm -rf "$PELLORIN_XSESSION_STATE"' EXIT
eval "$(scripts/xsession.sh start)"
echo "Tests run on DISPLAY=$DISPLAY"

status=0
(cd build && ctest --output-on-failure -j2) || status=$?
exit "$status"
