#!/usr/bin/env bash
# scripts/play on a machine without a display: its options are checked by the launcher as
# they are with one, a scripted run keeps the options it was given, and only a bare call
# falls back to the demo. scripts/play runs from a copy of the checkout's scripts whose
# setup step is a no-op, over the build under test (the real setup would build the release
# preset in the middle of the test run), with a one-stop demo in place of the tour.
#   play.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-play-XXXXXX")"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "play: $*" >&2
    exit 1
}

checkout="$work/checkout"
mkdir -p "$checkout/scripts" "$checkout/build/release/host"
cp "$root/scripts/play" "$checkout/scripts/"
printf 'wait 2\nscreenshot 01-main-menu.png\n' >"$checkout/scripts/demo.txt"
printf '#!/usr/bin/env bash\n' >"$checkout/scripts/setup"
chmod +x "$checkout/scripts/setup"
ln -s "$jar" "$checkout/build/release/host/hidden-objects-host.jar"
ln -s "$libdir" "$checkout/build/release/jni"
ln -s "$package" "$checkout/build/package"

printf 'wait 2\ndump dump.json\nquit\n' >"$work/dump.txt"

# play NAME ARGS...: scripts/play with no display in folder NAME; prints its exit status.
play() {
    local name="$1" rc=0
    mkdir -p "$work/$name"
    # no audio driver named either: the headless runs must choose the silent one themselves
    (cd "$work/$name" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER \
        HIDDEN_OBJECTS_DATA_DIR="$work/$name/data" \
        "$checkout/scripts/play" "${@:2}") >"$work/$name/out" 2>&1 || rc=$?
    echo "$rc"
}

# name | expected exit status | text the output must hold | arguments
cases=(
    "unknown|2|hidden-objects: unknown option --no-such-option (see --help)|--no-such-option"
    "size|3|play: no window could be opened for these options|--size 800x480"
    "portrait|2|hidden-objects: --size must be landscape (W >= H): 480x800 (see --help)|--size 480x800"
    "no-value|2|hidden-objects: --banner needs a value (see --help)|--banner"
    "late-typo|2|hidden-objects: unknown option --fulscreen (see --help)|--size 800x480 --fulscreen"
    "banner|2|hidden-objects: --banner must be less than half the window height|--size 800x480 --banner 240"
    "folder|2|hidden-objects: --script wants a script file, not the folder /|--script /"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name status line args <<<"$entry"
    read -ra argv <<<"$args"
    rc="$(play "$name" "${argv[@]}")"
    [ "$rc" = "$status" ] || fail "$name: exit status $rc, expected $status: $(cat "$work/$name/out")"
    grep -qF -- "$line" "$work/$name/out" || fail "$name: no \"$line\": $(cat "$work/$name/out")"
    ! grep -q "playing the demo" "$work/$name/out" || fail "$name: the demo played instead"
    [ ! -e "$work/$name/data" ] || fail "$name: it wrote a data directory before refusing"
done

# a headless run keeps its size and data directory; relative paths are the caller's
cp "$work/dump.txt" "$work/scripted-dump.txt"
rc="$(play scripted --size 800x480 --data-dir mine --script ../scripted-dump.txt)"
[ "$rc" = 0 ] || fail "scripted: exit status $rc: $(cat "$work/scripted/out")"
[ "$(jq -c .director.winSize "$work/scripted/dump.json")" = "[800,480]" ] ||
    fail "scripted: the run was not 800x480: $(jq -c .director.winSize "$work/scripted/dump.json")"
[ -f "$work/scripted/mine/progress.sqlite" ] || fail "scripted: no database in the given data directory"
[ ! -e "$work/scripted/data" ] || fail "scripted: it used the default data directory"
! grep -Eq '^(audio:|ALSA lib)' "$work/scripted/out" ||
    fail "scripted: the run reached for a sound device: $(grep -E '^(audio:|ALSA lib)' "$work/scripted/out" | head -2)"

# only a bare call plays the demo, and says so
rc="$(play bare)"
[ "$rc" = 0 ] || fail "bare: exit status $rc: $(tail -3 "$work/bare/out")"
grep -qx "play: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the demo headless instead" \
    "$work/bare/out" || fail "bare: no line naming the fallback: $(cat "$work/bare/out")"
[ -n "$(find "$work/bare/data" -name '01-main-menu.png')" ] || fail "bare: the demo left no screenshots"
echo "play: options checked without a display; only a bare call plays the demo"
