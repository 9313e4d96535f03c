#!/usr/bin/env bash
# The road of play through the real desktop host and the real library: a fresh install
# plays level 1 to its end with the playing commands, goes on to level 2, pauses, visits the
# level menu and leaves from the main menu; the progress database then holds exactly the row
# the run made, and a second start opens the same tiles. A third run, on a fresh installation,
# presses where the level road once gave way (faults.txt); a fourth leaves the level menu while a
# finger holds a tile or drags the grid (grid.txt); a fifth taps the frame over a zoomed item
# (frame.txt).
#   road.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-road-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "road: $*" >&2
    exit 1
}

# Runs one script in its own folder; prints the launcher's exit code.
run() {
    local name="$1" rc=0
    mkdir -p "$work/$name"
    (cd "$work/$name" && java -cp "$jar" -Djava.library.path="$libdir" \
        com.corvantis.host.Launcher --package "$package" --data-dir "$work/data" \
        --size 800x480 --script "$here/$name.txt") >"$work/$name.log" 2>&1 || rc=$?
    echo "$rc"
}

expect_exit_0() {
    [ "$2" = 0 ] || fail "$1: the launcher exited $2: $(grep 'hidden-objects:' "$work/$1.log")"
}

# The class of the running scene's first child in a dump.
screen() {
    jq -r '.scene.children[0].class // "none"' "$1"
}

# Every node of a class in a dump, anywhere in the scene.
count() {
    jq --arg class "$2" '[.. | objects | select(.class? == $class)] | length' "$1"
}

expect_screen() {
    local got
    got="$(screen "$1")"
    [ "$got" = "$2" ] || fail "$(basename "$(dirname "$1")")/$(basename "$1"): expected $2 on screen, got $got"
}

# The tiles of a level-menu dump, one line each: "id enabled marked".
tiles() {
    jq -r '[.. | objects | select(.class? == "LevelMenuItem")] | .[] |
        "\(.properties.levelId) \(.enabled) \([.children[]? | select(.tag == 1000 and .visible)] | length > 0)"' "$1"
}

rc="$(run first-run)"
out="$work/first-run"
expect_exit_0 first-run "$rc"
expect_screen "$out/main.json" GameMenu
[ "$(jq '.levelId' "$out/level1.json")" = 0 ] || fail "play did not start level 1"
[ "$(jq '.left | length' "$out/level1.json")" -gt 0 ] || fail "level 1 has nothing to find"
[ "$(count "$out/complete.json" CompleteMenu)" = 1 ] || fail "no level-complete menu"
[ "$(jq '.levelId' "$out/level2.json")" = 1 ] || fail "next did not start level 2"
[ "$(count "$out/paused.json" PauseMenu)" = 1 ] || fail "no pause menu"
expect_screen "$out/level-menu.json" LevelMenu
expect_screen "$out/main-again.json" GameMenu
[ ! -e "$out/after-the-end.json" ] || fail "the script ran on after the back key ended the game"

first_tiles="$(tiles "$out/level-menu.json" | head -3)"
expected_tiles="0 true true
1 true false
2 false false"
[ "$first_tiles" = "$expected_tiles" ] ||
    fail "tiles after the first run (id enabled marked):"$'\n'"$first_tiles"

rows="$(sqlite3 "$work/data/progress.sqlite" 'select h_id, h_active from hidden_objects order by h_id')"
[ "$rows" = "0|1" ] || fail "progress rows: expected 0|1 (level 1 completed), got: $rows"

expect_exit_0 second-run "$(run second-run)"
expect_screen "$work/second-run/level-menu.json" LevelMenu
[ "$(tiles "$work/second-run/level-menu.json")" = "$(tiles "$out/level-menu.json")" ] ||
    fail "a second start opens other tiles than the first run left"
rm -rf "$work/data"
expect_exit_0 faults "$(run faults)"
out="$work/faults"
[ "$(jq '.levelId' "$out/play.json")" = 0 ] || fail "a second tap on play did not leave level 1 playing"
[ "$(jq '.levelId' "$out/late-skip.json")" = 1 ] || fail "a late skip did not lead to level 2"
[ "$(jq '.levelId' "$out/two-skips.json")" = 2 ] || fail "two quick skips passed more than one level"
for k in 1 2 3; do
    dump="$out/switch-$k.json"
    game='[.. | objects | select(.class? == "GameScene")][0].properties'
    [ "$(jq "$game.levelId" "$dump")" = $((2 + k)) ] || fail "switch-$k: the level did not arrive"
    [ "$(count "$dump" PauseMenu)" = 1 ] || fail "switch-$k: no pause menu on the level"
    [ "$(jq "$game.active" "$dump")" = false ] || fail "switch-$k: the level plays under its pause menu"
    [ "$(count "$dump" LoadingOverlay)" = 0 ] || fail "switch-$k: a loading box covers the pause menu"
done
zoom='[.. | objects | select(.class? == "PanZoomLayer")][0].scaleX'
[ "$(jq "$zoom" "$out/held-finger.json")" = "$(jq "$zoom" "$out/switch-3.json")" ] ||
    fail "a finger held through the pause menu made a later one-finger drag zoom the picture"
rows="$(sqlite3 "$work/data/progress.sqlite" 'select h_id, h_active from hidden_objects order by h_id' | tr '\n' ' ')"
[ "$rows" = "0|1 1|0 2|0 3|0 4|0 " ] ||
    fail "progress rows after the faults run: expected level 1 completed and 2 to 5 skipped, got: $rows"
rm -rf "$work/data"
expect_exit_0 grid "$(run grid)"
out="$work/grid"
grid='[.. | objects | select(.class? == "SlidingMenuGrid")][0]'
for dump in held-tile held-drag; do
    expect_screen "$out/$dump.json" LevelMenu
    [ "$(jq '[.. | objects | select(.class? == "LevelMenuItem" and .selected == true)] | length' \
        "$out/$dump.json")" = 0 ] || fail "$dump: a tile held when the menu was left still looks pressed"
    [ "$(jq "$grid | .position[0] == 0 and .properties.page == 0 and .properties.dragging == false" \
        "$out/$dump.json")" = true ] ||
        fail "$dump: the grid is not back on its page: $(jq -c "$grid | del(.children)" "$out/$dump.json")"
done
for dump in locked-tap locked-tap-after-drag; do
    expect_screen "$out/$dump.json" LevelMenu
done
rm -rf "$work/data"
expect_exit_0 frame "$(run frame)"
out="$work/frame"
[ "$(jq '[.left[].id] | index(0) != null' "$out/under-the-frame.json")" = true ] ||
    fail "a tap on the frame found the item lying under it"
[ "$(jq '[.left[].id] | index(0) == null' "$out/in-view.json")" = true ] ||
    fail "the item was not found where it shows (the frame test taps the wrong place)"
echo "road: passed"
