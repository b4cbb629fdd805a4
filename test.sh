#!/usr/bin/env bash
# Installs what is missing, builds every target incrementally into build/ and runs all
# tests with ctest on a private virtual display. Exits with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"

scripts/deps.sh
scripts/build.sh build

# The settings-file tests read and write names in the GBK code page under this locale.
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.gbk'; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Generating the locale zh_CN.GBK"
    $sudo localedef -i zh_CN -f GBK zh_CN.GBK || echo "zh_CN.GBK could not be generated"
fi

# Always a fresh display of our own, ended however the tests end.
export PELLORIN_XSESSION_STATE
PELLORIN_XSESSION_STATE=$(mktemp -d /tmp/pellorin-test-xsession.XXXXXX)
trap 'scripts/xsession.sh stop; rm -rf "$PELLORIN_XSESSION_STATE"' EXIT
eval "$(scripts/xsession.sh start)"
echo "Tests run on DISPLAY=$DISPLAY"

status=0
# A test that fails is run once more: a few engine tests depend on timing on a busy 2-core
# machine. Every failure still shows in the output.
(cd build && ctest --output-on-failure -j2 --repeat until-pass:2) || status=$?
exit "$status"
