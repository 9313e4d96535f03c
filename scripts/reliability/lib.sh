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
    local preset="$1" lib="$root/build/$1/jni"
    "$root/scripts/setup" "$preset" >/dev/null
    launcher=(java -cp "$root/build/$preset/host/hidden-objects-host.jar" -Djava.library.path="$lib"
        com.corvantis.host.Launcher)
    if [ "$preset" = asan ]; then
        # the instrumented library needs its runtime loaded before the virtual machine starts
        local asan cxx
        asan="$(c++ -print-file-name=libasan.so)"
        cxx="$(c++ -print-file-name=libstdc++.so.6)"
        launcher=(env "LD_PRELOAD=$asan $cxx" "ASAN_OPTIONS=handle_segv=0:${ASAN_OPTIONS:-}" "${launcher[@]}")
    fi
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
