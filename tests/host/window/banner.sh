#!/usr/bin/env bash
# The banner held to the window the player got, through the real desktop host and library on
# a display (run under xvfb-run with a 1024x600 screen): a fullscreen window asked for at
# 1600x1000 is 600 points high, so a banner of 400, which the asked-for size would allow, is
# refused with exit 2 and the reason; one below 300 plays.
#   banner.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-banner-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
    echo "banner: $*" >&2
    exit 1
}

printf 'wait 5\nquit\n' >"$work/script.txt"
# banner | expected exit status | text the output must hold (empty: none)
cases=(
    "400|2|hidden-objects: --banner must be less than half the window height (600 points high: less than 300), not 400"
    "299|0|"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r banner status text <<<"$entry"
    rc=0
    java -cp "$jar" -Djava.library.path="$libdir" com.corvantis.host.Launcher \
        --package "$package" --data-dir "$work/data" --size 1600x1000 --fullscreen \
        --banner "$banner" --script "$work/script.txt" --watch >"$work/log" 2>&1 || rc=$?
    [ "$rc" = "$status" ] || fail "banner $banner: exit status $rc, expected $status: $(cat "$work/log")"
    if [ -n "$text" ]; then
        grep -qF -- "$text" "$work/log" || fail "banner $banner: no \"$text\": $(cat "$work/log")"
    fi
done
echo "banner: held to the fullscreen window's 600 points"
