#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/scripts/setup.sh"
cd "$QELB_ROOT"

qelb_install_packages
qelb_build build Release

echo "== running the tests"
cd build
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$QELB_JOBS" \
    || fail "tests failed (details above)"
