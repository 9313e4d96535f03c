#!/usr/bin/env bash
# Kill -9: SESSIONS scripted sessions (default 100) on one data directory, each playing
# levels and killed with SIGKILL at a random moment of its run. After each kill the progress
# database passes `PRAGMA integrity_check`, holds every row stored before the kill (a level
# may only have gone from passed to completed), the user store is whole, and a next start
# plays on: it reaches a level without repairing anything, keeps every row, and a store that
# had the first play behind it opens the level menu. The checks after a kill read a copy of
# the database with its journal: sqlite3's open would roll a journal left by the kill back
# before the next start, which must meet it as a player's start does.
#   scripts/reliability/kill9.sh [SESSIONS] [SEED] [PRESET]   (PRESET default: debug)
# The kill moments come from SEED (default: the clock), printed first so a failure replays.
set -euo pipefail
suite=kill9
source "$(dirname "$0")/lib.sh"
sessions="${1:-100}"
seed="${2:-$(date +%s)}"
use_preset "${3:-debug}"
echo "$suite: seed $seed"
RANDOM=$seed
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-kill9-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# every level stored: the next sessions play on as a new player, so that each kill can still
# fall on a write
levels=90
new_player() {
    data="$work/data-$1"
    store="$data/user-store.txt"
}
new_player 0

# played_before: whether the store has the first play behind it, so that play opens the
# level menu rather than level 1
played_before() {
    grep -qx 'first.playfalse' "$store" 2>/dev/null && echo yes || echo no
}

# session_script FRONTIER PLAYED: play opens level 1 on the very first start and the level
# menu, on the page of the first level not passed yet, later (PLAYED yes): the press on that
# level's tile starts it. Five levels follow, each stored as it ends.
session_script() {
    echo "wait 10"
    echo "press $play_button"
    echo "wait 90"
    if [ "$2" = yes ]; then
        echo "press LevelTile $1"
    fi
    echo "wait 90"
    for ((i = 1; i <= 5; i++)); do
        echo "find-all"
        echo "wait 150"
        echo "press $next_button"
        echo "wait 90"
    done
}
# next_script ROWS PLAYED: the next start: play, the screen it opens, the first tile of the
# page the level menu opens on (the stage of the first level not passed yet, the first stage
# once all are), a level
next_script() {
    local frontier=$(($1 < levels ? $1 : 0))
    echo "wait 10"
    echo "press $play_button"
    echo "wait 60"
    echo "dump screen.json"
    if [ "$2" = yes ]; then
        echo "press LevelTile $((frontier / 6 * 6))"
    fi
    echo "wait 90"
    echo "left left.json"
    echo "find"
}

count() { grep -c . <<<"$1" || true; }

# copy_database DATA: the database of DATA and whatever journal, -wal and -shm lie beside it,
# copied as they are into a folder of their own; prints that folder
copy_database() {
    local copy="$work/copy" f
    rm -rf "$copy"
    mkdir -p "$copy"
    for f in "$1"/progress.sqlite{,-journal,-wal,-shm}; do
        [ ! -e "$f" ] || cp "$f" "$copy/"
    done
    echo "$copy"
}

store_is_whole() {
    [ ! -e "$store" ] || { [ "$(head -1 "$store")" = "hidden-objects user store 1" ] &&
        [ "$(tail -1 "$store")" = end ]; }
}

# one whole session first: its length bounds the kill moments
started=$SECONDS
t0=$(date +%s%N)
session_script 0 no >"$work/session.txt"
rc="$(run "$work/whole" "$data" "$work/session.txt")"
[ "$rc" = 0 ] || fail "a whole session exited $rc: $(tail -3 "$work/whole/log")"
length_ms=$((($(date +%s%N) - t0) / 1000000))
echo "$suite: a whole session takes $length_ms ms"
stored=0
journals=0

for ((s = 1; s <= sessions; s++)); do
    [ "$(rows "$data" | wc -l)" -lt "$levels" ] || new_player "$s"
    before="$(rows "$data")"
    played_before="$(played_before)"
    session_script "$(count "$before")" "$played_before" >"$work/session.txt"
    at_ms=$(((RANDOM * 32768 + RANDOM) % length_ms))
    dir="$work/s$s"
    mkdir -p "$dir"
    (cd "$dir" && exec "${launcher[@]}" --package "$package" --data-dir "$data" --size "$size" \
        --script "$work/session.txt") >"$dir/log" 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((at_ms / 1000)) $((at_ms % 1000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    [ ! -s "$data/progress.sqlite-journal" ] || journals=$((journals + 1))
    copy="$(copy_database "$data")"
    if [ -e "$copy/progress.sqlite" ]; then
        check="$(sqlite3 "$copy/progress.sqlite" 'PRAGMA integrity_check')"
        [ "$check" = ok ] || fail "session $s (killed at $at_ms ms): integrity_check: $check"
    fi
    killed="$(rows "$copy")"
    kept_rows "$before" "$killed" ||
        fail "session $s (killed at $at_ms ms): a stored row is gone or lowered"
    store_is_whole || fail "session $s (killed at $at_ms ms): the user store is cut short"

    next_script "$(rows "$data" | wc -l)" "$(played_before)" >"$work/next.txt"
    rc="$(run "$dir/next" "$data" "$work/next.txt")"
    [ "$rc" = 0 ] || fail "session $s: the next start exited $rc: $(tail -3 "$dir/next/log")"
    ! grep -q "hidden-objects: " "$dir/next/log" ||
        fail "session $s: the next start said: $(grep "hidden-objects: " "$dir/next/log")"
    kept_rows "$killed" "$(rows "$data")" ||
        fail "session $s (killed at $at_ms ms): the next start lost a row the kill had left"
    if [ "$played_before" = yes ]; then
        [ "$(jq -r '.scene.children[0].class' "$dir/next/screen.json")" = LevelMenu ] ||
            fail "session $s: the store had the first play behind it, yet play did not open the level menu"
    fi
    stored=$((stored + $(rows "$data" | wc -l) - $(count "$before")))
    rm -rf "$dir"
done
echo "$suite: $sessions sessions killed ($journals left a journal), $stored rows stored by" \
    "them, $((SECONDS - started)) s: passed"
