#!/usr/bin/env bash
# The sandbox without a display: a live run says so in a line and ends with status 3 instead of
# running unseen forever.
#   sandbox.sh SANDBOX
set -uo pipefail
rc=0
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$1" 2>&1)" || rc=$?
if [ "$rc" != 3 ]; then
    echo "sandbox: a live run without a display ended with status $rc, not 3: $out" >&2
    exit 1
fi
if ! grep -q "no display" <<<"$out"; then
    echo "sandbox: no line names the missing display: $out" >&2
    exit 1
fi
echo "sandbox: passed"
