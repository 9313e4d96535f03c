#!/usr/bin/env bash
# Damaged media through the real desktop host: each case plays the script on a copy of the
# package with one file damaged. The game must start, name the damage, reach level 1 and
# exit 0, within a minute (a FIFO once kept the start waiting forever).
#   damage.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-damage-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
font=font/helveticaneueltstdbd.ttf

# The offset of table TAG in the TrueType FILE. dd runs without the sanitizer runtime that a
# sanitizer build preloads for the JVM: its aligned allocation trips it.
table_offset() {
    local count i
    count=$((16#$(od -An -tx1 -j4 -N2 "$1" | tr -d ' \n')))
    for ((i = 0; i < count; i++)); do
        if [ "$(env -u LD_PRELOAD dd if="$1" bs=1 skip=$((12 + 16 * i)) count=4 2>/dev/null)" = "$2" ]; then
            echo $((16#$(od -An -tx1 -j $((12 + 16 * i + 8)) -N4 "$1" | tr -d ' \n')))
            return
        fi
    done
    echo "damage: no table $2 in $1" >&2
    exit 1
}

# damage CASE DIR: damages the package copy DIR as CASE says.
damage() {
    case "$1" in
    font-negative-ascender) # two bytes of hhea: the ascender becomes -32000
        printf '\x83\x00' | env -u LD_PRELOAD dd of="$2/$font" bs=1 seek=$(($(table_offset "$2/$font" hhea) + 4)) \
            conv=notrunc 2>/dev/null ;;
    png-huge-chunk) # 78 bytes: star.png's header, then a text chunk claiming 1.4 GB
        head -c 33 "$package/star.png" >"$2/star.png"
        printf 'UUUUtEXt%037d' 0 >>"$2/star.png" ;;
    fifo-*) # the file named after "fifo-", with / as +, replaced by a FIFO
        local file="${1#fifo-}"
        file="${file//+//}"
        rm "$2/$file"
        mkfifo "$2/$file" ;;
    esac
}

# What the log must name for CASE.
named() {
    case "$1" in
    font-negative-ascender) echo "damaged font .*ascender -32000" ;;
    png-huge-chunk) echo "star.png: truncated" ;;
    fifo-*) echo "not a regular file" ;;
    esac
}

cases=(font-negative-ascender png-huge-chunk fifo-buttons.png fifo-font+helveticaneueltstdbd.ttf
    fifo-mfx+music.mp3 fifo-mfx+found.mp3 fifo-db+progress.sqlite fifo-package.list)

# play CASE: the script on its damaged copy; leaves CASE/rc.
play() {
    local dir="$work/$1" rc=0
    mkdir -p "$dir/run"
    cp -r "$package" "$dir/package"
    damage "$1" "$dir/package"
    (cd "$dir/run" && timeout 60 java -cp "$jar" -Djava.library.path="$libdir" \
        com.corvantis.host.Launcher --package "$dir/package" --data-dir "$dir/data" \
        --size 800x480 --script "$here/play.txt") >"$dir/log" 2>&1 || rc=$?
    echo "$rc" >"$dir/rc"
}

for one in "${cases[@]}"; do
    play "$one" &
done
wait

failed=0
for one in "${cases[@]}"; do
    dir="$work/$one"
    problem=""
    rc="$(cat "$dir/rc")"
    if [ "$rc" = 124 ]; then
        problem="still running after a minute"
    elif [ "$rc" != 0 ]; then
        problem="exit $rc"
    elif ! grep -q "$(named "$one")" "$dir/log"; then
        problem="the log names no \"$(named "$one")\""
    elif [ "$(jq -r '.scene.children[0].class' "$dir/run/level.json" 2>/dev/null)" != GameScene ]; then
        problem="no level after play"
    fi
    if [ -n "$problem" ]; then
        echo "damage: $one: $problem; the log:" >&2
        grep -v '^ALSA' "$dir/log" | head -20 >&2
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1
echo "damage: passed (${#cases[@]} cases)"
