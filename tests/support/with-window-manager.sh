#!/usr/bin/env bash
# Runs a command on the X display of the environment (xvfb-run's) with a window manager, as
# on a desktop: without one, nobody answers a window's fullscreen request.
#   with-window-manager.sh COMMAND [ARGS...]
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# SDL looks for the window manager once, when it starts: wait until it has taken the screen
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
"$@"
