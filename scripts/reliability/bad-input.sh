#!/usr/bin/env bash
# Bad input: the whole game, headless, on a damaged copy of the package or a damaged data
# directory, one run per case: start, the level menu, level 1, a tap on the photograph, pause,
# the level menu, the back key to the main menu and out. Each case must end with exit status
# 0, no crash or sanitizer report, its message in the log (or none), and every stored row
# still there: in the database, or in the copy a damaged database was moved to. A damaged
# package may leave a screen without its buttons, so the script presses with press-if.
#   scripts/reliability/bad-input.sh [--ci|--full] [PRESET] [SEED]   (PRESET default: debug)
# Default: every damage (missing, empty, truncated, random) of one file of each kind, and
# every data-directory case. --ci: one damage per file kind, in turn. --full: every damage
# of every file in package.list and in the list of level 1's folder, the level the cases play
# (every level folder holds the same kinds of files, checked the same way when its level
# starts). Random bytes come from SEED (default 1).
set -euo pipefail
suite=bad-input
source "$(dirname "$0")/lib.sh"
mode="${1:---sample}"
use_preset "${2:-debug}"
seed="${3:-1}"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-bad-input-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
# read-only means nothing to root: the runs are made as "nobody" then
play_as_player "$work"

# One file of each kind the package holds.
sample_files=(
    levels/garden_1/background.bn # an archive: level 1's photograph
    levels/garden_1/find_0.bn     # an archive: an item's list picture
    game_scene_background.bn    # an archive: a large background
    buttons.plist               # a sprite sheet's frames
    buttons.png                 # a sprite sheet's image
    star.png                    # an interface image
    cancel.png                  # the miss mark, made when a level starts
    loading.png                 # the loading overlay's picture
    ok.png                      # the completion mark of every tile
    en.lproj/Localizable.strings
    levels/stages.xml
    font/helveticaneueltstdbd.ttf
    mfx/found.mp3
    mfx/music.mp3
    package.conf
    db/progress.sqlite # the empty database a first run starts from
)
damages=(missing empty truncated random)
seeded_rows="0|1
1|0
2|1"

# damage KIND DIR FILE: damages DIR/FILE; random bytes are the same for the same seed and FILE.
damage() {
    local path="$2/$3" size
    size="$(stat -c %s "$path")"
    case "$1" in
        missing) rm -f "$path" ;;
        empty) : >"$path" ;;
        truncated) truncate -s $((size / 2)) "$path" ;;
        random) (openssl enc -aes-128-ctr -nosalt -pass "pass:$seed $3" </dev/zero 2>/dev/null ||
            true) | head -c "$size" >"$path" ;;
    esac
}

# A data directory of a player with three levels behind them.
seed_data() {
    mkdir -p "$1"
    cp "$package/db/progress.sqlite" "$1/progress.sqlite"
    sqlite3 "$1/progress.sqlite" "insert into hidden_objects values (0, 1), (1, 0), (2, 1)"
    printf 'hidden-objects user store 1\n10 5\nfirst.playfalse\n5 4\nsoundtrue\nend\n' \
        >"$1/user-store.txt"
}

# play_script LEFT: the run of each case; with LEFT "yes" it writes what is left to find in
# level 1 to level.json (the command fails the run when no level is on screen, which a
# damaged package may rightly cause).
play_script() {
    echo "wait 10"
    echo "press-if $play_button"
    echo "wait 60"
    echo "press-if $first_tile"
    echo "wait 90"
    [ "$1" = no ] || echo "left level.json"
    echo "tap 400 240"
    echo "wait 10"
    echo "press-if $pause_button"
    echo "wait 10"
    echo "press-if $menu_button"
    echo "wait 30"
    echo "back"
    echo "wait 10"
    echo "back"
    echo "wait 10"
}
play_script no >"$work/script.txt"
play_script yes >"$work/data-script.txt"

# check NAME DIR DATA MESSAGE ROWS_FILE RC: the run's exit status, its message (none when
# MESSAGE is empty) and the seeded rows in ROWS_FILE (unless empty).
check() {
    local name="$1" dir="$2" data="$3" message="$4" rows_file="$5" rc="$6"
    ! grep -qE "Sanitizer|runtime error" "$dir/log" || fail "$name: a sanitizer report: $dir/log"
    [ "$rc" = 0 ] || fail "$name: exit status $rc: $(grep -v '^ALSA' "$dir/log" | tail -3)"
    if [ -n "$message" ]; then
        grep -qF -- "$message" "$dir/log" || fail "$name: no message \"$message\": $(cat "$dir/log")"
    else
        ! grep -q "hidden-objects: " "$dir/log" || fail "$name: a message: $(cat "$dir/log")"
    fi
    [ -z "$rows_file" ] ||
        [ "$(sqlite3 "$rows_file" 'select h_id, h_active from hidden_objects order by h_id')" = \
            "$seeded_rows" ] || fail "$name: the stored rows are not all there in $rows_file"
}

runs=0
failed=0
# case_run NAME FUNCTION ARGS...: one case in a subshell, so that every failing case is named
case_run() {
    runs=$((runs + 1))
    ("${@:2}") || failed=$((failed + 1))
    if ((runs % 100 == 0)); then
        echo "$suite: $runs cases, $failed failed so far"
    fi
}

package_case() {
    local file="$1" kind="$2" name="$1 $2" dir="$work/case-$runs"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -r "$package" "$dir/package"
    damage "$kind" "$dir/package" "$file"
    seed_data "$dir/data"
    [ "${#as_player[@]}" = 0 ] || chown -R 65534:65534 "$dir"
    check "$name" "$dir/out" "$dir/data" "damaged package" "$dir/data/progress.sqlite" \
        "$(run "$dir/out" "$dir/data" "$work/script.txt" "$dir/package")"
    grep -qF -- "$file" "$dir/out/log" || fail "$name: the message does not name $file"
    rm -rf "$dir"
}

# data_case NAME MESSAGE KEEP: the data directory damaged by the function data_NAME. KEEP
# says where the stored rows must be afterwards: "rows" in the database, "aside" in the
# damaged file moved aside unchanged, "none" when the damage left none to keep.
data_case() {
    local name="$1" message="$2" keep="$3" dir="$work/case-$runs" rows_file=""
    # the run writes what is left to find into its folder
    mkdir -p "$dir/out"
    seed_data "$dir/data"
    "data_$name" "$dir/data"
    [ -e "$dir/data/progress.sqlite" ] && cp "$dir/data/progress.sqlite" "$dir/damaged"
    [ "${#as_player[@]}" = 0 ] || chown -R 65534:65534 "$dir"
    [ "$keep" = rows ] && rows_file="$dir/data/progress.sqlite"
    check "data $name" "$dir/out" "$dir/data" "$message" "$rows_file" \
        "$(run "$dir/out" "$dir/data" "$work/data-script.txt")"
    # the package is whole: level 1 has its items whatever the data directory is
    [ "$(jq '.left | length' "$dir/out/level.json")" -gt 0 ] ||
        fail "data $name: level 1 has nothing to find"
    if [ "$keep" = aside ]; then
        cmp -s "$dir/damaged" "$dir/data/progress.sqlite.damaged" ||
            fail "data $name: the damaged database was not kept unchanged"
    fi
    chmod -R u+w "$dir"
    rm -rf "$dir"
}
# The damages of a data directory.
data_missing() { rm "$1/progress.sqlite"; }
data_empty() { : >"$1/progress.sqlite"; }
data_random() { damage random "$1" progress.sqlite; }
data_no_table() { sqlite3 "$1/progress.sqlite" "drop table hidden_objects"; }
data_read_only() { chmod a-w "$1/progress.sqlite"; }
data_read_only_dir() { chmod a-w "$1"; }
data_a_file() { rm -rf "$1" && : >"$1"; }

data_cases() {
    # a missing database is placed from the package's empty one
    case_run missing data_case missing "" none
    case_run empty data_case empty "kept as" aside
    case_run random data_case random "kept as" aside
    case_run no_table data_case no_table "kept as" aside
    case_run read_only data_case read_only "read-only" rows
    case_run read_only_dir data_case read_only_dir "read-only" rows
    case_run a_file data_case a_file "no progress database" none
}

started=$SECONDS
case "$mode" in
    --ci)
        for i in "${!sample_files[@]}"; do
            case_run "${sample_files[$i]}" package_case "${sample_files[$i]}" "${damages[$((i % ${#damages[@]}))]}"
        done
        ;;
    --sample | --full)
        files=("${sample_files[@]}")
        [ "$mode" = --sample ] || mapfile -t files < <(awk '{print $3}' "$package/package.list"
            awk '{print "levels/garden_1/" $3}' "$package/levels/garden_1/package.list")
        for file in "${files[@]}"; do
            for kind in "${damages[@]}"; do
                case_run "$file" package_case "$file" "$kind"
            done
        done
        ;;
    *) fail "unknown mode $mode (--ci, --full or none)" ;;
esac
data_cases
echo "$suite: $runs cases, $failed failed, $((SECONDS - started)) s"
[ "$failed" = 0 ] || exit 1
