# Shared by the reliability suites (sourced): the launcher of one build preset, headless
# runs of a script with a data directory and package of their own, and the progress rows.
# The suites' scripts press buttons by name; their few taps on the photograph are window
# points at the size below.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
size=800x480
package="$root/build/package"

# What the suites press ("press NAME [N]": the names the scene dump gives): play on the main
# menu, the first level's tile, next on the level-complete menu, pause in the button column,
# continue and menu on the pause menu.
play_button="PlayButton"
first_tile="LevelTile 0"
next_button="NextButton"
pause_button="PauseButton"
continue_button="ContinueButton"
menu_button="MenuButton"

fail() {
    echo "$suite: $*" >&2
    exit 1
}

# use_preset PRESET: builds it and sets the launcher command to its host and library.
use_preset() {
    preset="$1"
    "$root/scripts/setup" "$preset" >/dev/null
    use_launcher "$root/build/$preset/host/hidden-objects-host.jar" "$root/build/$preset/jni"
}

# use_launcher JAR LIBRARY_DIR: the launcher command over that host and library, as built by
# the preset use_preset chose.
use_launcher() {
    launcher=(java -cp "$1" -Djava.library.path="$2" com.corvantis.host.Launcher)
    if [ "$preset" = asan ]; then
        # the instrumented library needs its runtime loaded before the virtual machine starts
        local asan cxx
        asan="$(c++ -print-file-name=libasan.so)"
        cxx="$(c++ -print-file-name=libstdc++.so.6)"
        launcher=(env "LD_PRELOAD=$asan $cxx" "ASAN_OPTIONS=handle_segv=0:${ASAN_OPTIONS:-}" "${launcher[@]}")
    fi
}

# play_as_player WORK: when run as root, the runs are made as the user "nobody" (to whom a
# read-only file is read-only, as to a player) from copies of the host, the library and the
# package in WORK, which is handed to that user: the checkout itself may be closed to others.
# Sets as_player to the command prefix (empty when not root) and re-points launcher and
# package.
play_as_player() {
    as_player=()
    [ "$(id -u)" = 0 ] || return 0
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    mkdir -p "$1/player"
    cp "$root/build/$preset/host/hidden-objects-host.jar" "$1/player/host.jar"
    cp "$root/build/$preset/jni/libhidden_objects.so" "$1/player/"
    cp -r "$package" "$1/player/package"
    chown -R 65534:65534 "$1"
    "${as_player[@]}" test -r "$1/player/host.jar" ||
        fail "the user nobody cannot reach $1 (a folder above it is closed to others): set TMPDIR to one it can enter"
    use_launcher "$1/player/host.jar" "$1/player"
    launcher=("${as_player[@]}" "${launcher[@]}")
    package="$1/player/package"
}

# run DIR DATA SCRIPT [PACKAGE]: plays SCRIPT headless in folder DIR (where its files land)
# with data directory DATA; the output goes to DIR/log. Prints the launcher's exit status.
run() {
    local dir="$1" data="$2" script="$3" pkg="${4:-$package}" rc=0
    mkdir -p "$dir"
    (cd "$dir" && "${launcher[@]}" --package "$pkg" --data-dir "$data" --size "$size" \
        --script "$script") >"$dir/log" 2>&1 || rc=$?
    echo "$rc"
}

# rows DATA: the progress rows "id|active", one a line, in id order; none without a database
# (sqlite3 would make an empty file, which the game takes for a damaged one).
rows() {
    [ -e "$1/progress.sqlite" ] || return 0
    sqlite3 "$1/progress.sqlite" 'select h_id, h_active from hidden_objects order by h_id'
}

# kept_rows BEFORE AFTER: true when every row of BEFORE is in AFTER with at least its state
# (a passed level may since have been completed, never the other way).
kept_rows() {
    local id active now
    while IFS='|' read -r id active; do
        [ -n "$id" ] || continue
        now="$(grep "^$id|" <<<"$2" | cut -d'|' -f2)"
        [ -n "$now" ] && [ "$now" -ge "$active" ] || return 1
    done <<<"$1"
}
