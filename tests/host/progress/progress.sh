#!/usr/bin/env bash
# The progress database through the real desktop host and the real library, with another
# process (the sqlite3 command) on the file:
#  - a reserved lock held while level 1 is completed: the completion is kept and named, and
#    lands when the game goes to the background after the lock went (or at the next level's
#    completion);
#  - an exclusive lock held while the game starts: it waits, sets nothing aside, and the level
#    menu opens the player's tiles;
#  - a commit of 20,000 rows cut off by kill -9, its journal left: the start rolls it back and
#    keeps every committed row, without a word;
#  - one byte of a page's free space damaged (every row still reads, the next write into the
#    page would fail): the start's check names it and sets the file aside, and level 1's
#    completion is stored in the fresh one.
# The cases run side by side, each with a data directory of its own.
#   progress.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-progress-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "progress ($what): $*" >&2
    exit 1
}

# start_game DIR SCRIPT: the launcher in DIR with data directory DIR/data, in the background;
# its pid in $game, its output in DIR/log
start_game() {
    (cd "$1" && exec java -cp "$jar" -Djava.library.path="$libdir" com.corvantis.host.Launcher \
        --package "$package" --data-dir "$1/data" --size 800x480 --script "$2") \
        >"$1/log" 2>&1 &
    game=$!
}

# until_true SECONDS COMMAND...: polls COMMAND every 0.1 s; false when it never held
until_true() {
    local tries=$(($1 * 10))
    shift
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# hold_lock DB BEGIN: a sqlite3 process runs BEGIN on DB and holds the lock it takes until
# release_lock
hold_lock() {
    mkfifo "$dir/lock.in"
    sqlite3 "$1" <"$dir/lock.in" >"$dir/lock.out" 2>&1 &
    holder=$!
    exec 9>"$dir/lock.in"
    echo "$2; select 'held';" >&9
    until_true 10 grep -q held "$dir/lock.out" || fail "sqlite3 could not take the lock"
}
release_lock() {
    echo "rollback;" >&9
    exec 9>&-
    wait "$holder"
}

rows() {
    sqlite3 "$1/data/progress.sqlite" 'select h_id, h_active from hidden_objects order by h_id'
}

# a fresh data directory: the package's empty database, and a store whose first play is behind
# it (play then opens the level menu) when given "played"
new_data() {
    mkdir -p "$dir/data"
    cp "$package/db/progress.sqlite" "$dir/data/progress.sqlite"
    if [ "${1:-}" = played ]; then
        printf 'hidden-objects user store 1\n5 4\nsoundtrue\n10 5\nfirst.playfalse\nend\n' \
            >"$dir/data/user-store.txt"
    fi
}

named() {
    grep -q "hidden-objects: progress database .* cannot be written (.*database is locked.*): the write is kept and tried again" "$dir/log"
}

# The tiles of a level-menu dump, one line each: "id enabled".
tiles() {
    jq -r '[.. | objects | select(.class? == "LevelMenuItem")] | .[] |
        "\(.properties.levelId) \(.enabled)"' "$1"
}

# Level 1 completed under a reserved lock; the lock goes once the game has named the kept
# write; LANDING (background or next) is where the script then stores it, and where the row
# must be there while the game still runs.
reserved_lock() {
    local landing="$1"
    what="reserved lock, kept write lands at the $landing"
    dir="$work/reserved-$landing"
    mkdir -p "$dir"
    new_data
    {
        echo "wait 10"
        echo "tap 400 150" # the very first play goes into level 1
        echo "wait 90"
        echo "find-all"
        echo "wait 150" # the completion is stored 2 s after the last find
        echo "wait 120" # time for the lock to go
        if [ "$landing" = background ]; then
            echo "background"
            echo "wait 10"
            echo "dump landed.json"
        else
            echo "tap 460 397.5" # next: level 2
            echo "wait 90"
            echo "find-all"
            echo "wait 150"
            echo "dump landed.json"
        fi
        echo "wait 600"
        echo "quit"
    } >"$dir/script.txt"
    hold_lock "$dir/data/progress.sqlite" "begin immediate"
    start_game "$dir" "$dir/script.txt"
    until_true 60 named || fail "the completion under the lock was not named: $(cat "$dir/log")"
    [ -z "$(rows "$dir")" ] || fail "a row was stored through the lock"
    release_lock
    until_true 60 test -e "$dir/landed.json" || fail "the script did not get to the landing"
    local expected="0|1"
    [ "$landing" = background ] || expected=$'0|1\n1|1'
    [ "$(rows "$dir")" = "$expected" ] ||
        fail "rows while the game runs: expected $expected, got $(rows "$dir")"
    kill "$game" 2>/dev/null || true
    wait "$game" || true
    [ "$(grep -c "hidden-objects: progress database" "$dir/log")" = 1 ] ||
        fail "the kept write was not named exactly once: $(grep hidden-objects "$dir/log")"
}

# the file is open in the game's process: its start check is about to read it
opened() { ls -l "/proc/$game/fd" 2>/dev/null | grep -q "data/progress.sqlite$"; }

exclusive_lock_at_start() {
    what="exclusive lock at start"
    dir="$work/exclusive"
    mkdir -p "$dir"
    new_data played
    sqlite3 "$dir/data/progress.sqlite" 'insert into hidden_objects values(0, 1)'
    printf 'wait 10\ntap 400 150\nwait 60\ndump menu.json\nquit\n' >"$dir/script.txt"
    hold_lock "$dir/data/progress.sqlite" "begin exclusive"
    start_game "$dir" "$dir/script.txt"
    until_true 60 opened || fail "the game never opened its database"
    sleep 1 # the check waits on the lock
    release_lock
    wait "$game" || fail "the launcher exited $?: $(tail -3 "$dir/log")"
    ! grep -q "hidden-objects: progress database" "$dir/log" ||
        fail "the start said: $(grep hidden-objects "$dir/log")"
    [ ! -e "$dir/data/progress.sqlite.damaged" ] || fail "the player's database was set aside"
    [ "$(rows "$dir")" = "0|1" ] || fail "rows: $(rows "$dir")"
    [ "$(tiles "$dir/menu.json" | head -3)" = $'0 true\n1 true\n2 false' ] ||
        fail "the level menu did not open the player's tiles: $(tiles "$dir/menu.json" | head -3)"
}

# the header of a journal SQLite must roll back (hexadecimal)
hot_journal() { [ "$(head -c 8 "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = d9d505f920a163d7 ]; }

interrupted_commit() {
    what="commit of 20,000 rows cut off by kill -9"
    dir="$work/interrupted"
    mkdir -p "$dir"
    new_data played
    local db="$dir/data/progress.sqlite"
    sqlite3 "$db" 'with recursive n(i) as (select 0 union all select i + 1 from n where i < 19999)
        insert into hidden_objects select i, 1 from n'
    # a cache of two pages spills the update into the file before it commits: the kill then
    # leaves the file half written and the journal that undoes it
    mkfifo "$dir/writer.in"
    sqlite3 "$db" <"$dir/writer.in" >"$dir/writer.out" 2>&1 &
    local writer=$!
    exec 8>"$dir/writer.in"
    echo "pragma cache_size = 2; begin; update hidden_objects set h_active = 0; select 'updated';" >&8
    until_true 30 grep -q updated "$dir/writer.out" || fail "the update did not run"
    kill -9 "$writer"
    wait "$writer" 2>/dev/null || true
    exec 8>&-
    hot_journal "$db-journal" || fail "the kill left no journal to roll back"
    printf 'wait 10\ntap 400 150\nwait 60\ndump menu.json\nquit\n' >"$dir/script.txt"
    start_game "$dir" "$dir/script.txt"
    wait "$game" || fail "the launcher exited $?: $(tail -3 "$dir/log")"
    ! grep -q "hidden-objects: progress database" "$dir/log" ||
        fail "the start said: $(grep hidden-objects "$dir/log")"
    [ ! -e "$db.damaged" ] || fail "the database was set aside"
    [ ! -e "$db-journal" ] || fail "the journal is still there"
    [ "$(sqlite3 "$db" 'pragma integrity_check')" = ok ] || fail "the database is damaged"
    [ "$(sqlite3 "$db" 'select count(*), min(h_active) from hidden_objects')" = "20000|1" ] ||
        fail "committed rows lost: $(sqlite3 "$db" 'select count(*), min(h_active) from hidden_objects')"
    [ -n "$(tiles "$dir/menu.json")" ] && ! tiles "$dir/menu.json" | grep -q ' false$' ||
        fail "the level menu did not open every tile"
}

free_space_damage() {
    what="one byte of free space damaged"
    dir="$work/free-space"
    mkdir -p "$dir"
    new_data
    local db="$dir/data/progress.sqlite"
    sqlite3 "$db" 'with recursive n(i) as (select 1 union all select i + 1 from n where i < 200)
        insert into hidden_objects select i, 1 from n;
        delete from hidden_objects where h_id between 50 and 60'
    # the table's page 2 is a leaf; its header's bytes 1-2 give the first free block, whose
    # bytes 2-3 give its size: the size's high byte is set to 255
    [ "$(od -An -tx1 -j 4096 -N 1 "$db" | tr -d ' ')" = 0d ] || fail "page 2 is no table leaf"
    local block=$((16#$(od -An -tx1 -j 4097 -N 2 "$db" | tr -d ' ')))
    [ "$block" -gt 0 ] || fail "the deleted rows left no free block"
    # without the sanitizer runtime that a sanitizer build preloads for the JVM: dd's aligned
    # allocation trips it
    printf '\377' | env -u LD_PRELOAD dd of="$db" bs=1 seek=$((4096 + block + 2)) conv=notrunc status=none
    [ "$(sqlite3 "$db" 'select count(*) from hidden_objects')" = 189 ] ||
        fail "the damage does not hide from a read"
    printf 'wait 10\ntap 400 150\nwait 90\nfind-all\nwait 150\nquit\n' >"$dir/script.txt"
    start_game "$dir" "$dir/script.txt"
    wait "$game" || fail "the launcher exited $?: $(tail -3 "$dir/log")"
    grep -q "hidden-objects: progress database $db was damaged (Page 2: free space corruption): kept as $db.damaged" "$dir/log" ||
        fail "the damage was not named: $(grep hidden-objects "$dir/log")"
    [ "$(sqlite3 "$db.damaged" 'select count(*) from hidden_objects')" = 189 ] ||
        fail "the damaged file was not kept whole"
    [ "$(rows "$dir")" = "0|1" ] || fail "level 1's completion was not stored: $(rows "$dir")"
}

pids=()
for run in "reserved_lock background" "reserved_lock next" exclusive_lock_at_start \
    interrupted_commit free_space_damage; do
    $run &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
[ "$status" = 0 ] || exit 1
echo "progress: passed"
