#!/usr/bin/env bash
# The window remembered across two starts, through the real desktop host and library on a
# display (run under xvfb-run with a window manager): the first start opens at a size it is
# given and leaves; the second, given none, opens where the first was left, at its size.
#   window.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-window-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

fail() {
    echo "window: $*" >&2
    exit 1
}

# Starts the launcher in a window of its own folder, playing the script of the given lines.
start() {
    local name="$1"
    shift
    mkdir -p "$work/$name"
    printf '%s\n' "$@" >"$work/$name/script.txt"
    (cd "$work/$name" && java -cp "$jar" -Djava.library.path="$libdir" \
        com.corvantis.host.Launcher --package "$package" --data-dir "$work/data" \
        "${extra[@]}" --script script.txt --watch) >"$work/$name.log" 2>&1 ||
        fail "$name: the launcher failed: $(cat "$work/$name.log")"
}

# Width and height of a PNG file, from its header.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}

extra=(--size 1000x560)
start first "wait 5" "quit"
[ -f "$work/data/window.txt" ] || fail "the first start kept no window.txt"
read -r x y width height <"$work/data/window.txt"
[ "$width x $height" = "1000 x 560" ] || fail "the first start kept $width x $height"

extra=()
start second "wait 5" "screenshot second.png" "quit"
[ "$(png_size "$work/second/second.png")" = 1000x560 ] ||
    fail "the second start drew at $(png_size "$work/second/second.png"), not 1000x560"
read -r x2 y2 width2 height2 <"$work/data/window.txt"
[ "$x2 $y2 $width2 $height2" = "$x $y $width $height" ] ||
    fail "the second start left the window at $x2 $y2 $width2 $height2, not $x $y $width $height"
echo "window: both starts at $width x $height, at $x,$y"
