#!/usr/bin/env bash
# Runs a command on an X display of its own. The end-to-end tests click and read the screen at
# screen coordinates, so another test's window on a shared display could take the click or cover
# the picture. Xvfb picks a free display number itself (-displayfd), so parallel runs never collide.
set -uo pipefail

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$display_file"' EXIT

for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
[ -s "$display_file" ] || { echo "error: Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(head -n 1 "$display_file")" "$@"
