#!/usr/bin/env bash
# The same game in every locale: a fresh install plays the same script through the real
# desktop host in the C locale and in one whose decimal point is a comma (the host's virtual
# machine hands the user's locale to the native side); every scene dump must be the same.
#   locale.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-locale-XXXXXX")"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
comma=de_DE.UTF-8

fail() {
    echo "locale: $*" >&2
    exit 1
}

[ "$(LC_ALL=$comma locale decimal_point 2>/dev/null)" = "," ] ||
    fail "no locale $comma here: scripts/setup makes it"

# Plays the script with a data directory of its own under LC_ALL=$1.
play() {
    local name="$1" rc=0
    mkdir -p "$work/$name"
    (cd "$work/$name" && env -u LANG -u LANGUAGE LC_ALL="$1" java -cp "$jar" \
        -Djava.library.path="$libdir" com.corvantis.host.Launcher --package "$package" \
        --data-dir "$work/$name/data" --size 800x480 --script "$here/play.txt") \
        >"$work/$name.log" 2>&1 || rc=$?
    [ "$rc" = 0 ] || fail "in $1 the launcher exited $rc: $(grep 'hidden-objects:' "$work/$name.log")"
}

play C
play "$comma"
differing=()
for dump in main level paused; do
    [ -s "$work/C/$dump.json" ] || fail "no $dump.json in the C locale"
    diff <(jq -S . "$work/C/$dump.json") <(jq -S . "$work/$comma/$dump.json") >"$work/$dump.diff" ||
        differing+=("$dump.json ($(grep -c '^[<>]' "$work/$dump.diff") lines)")
done
[ "${#differing[@]}" = 0 ] || fail "in $comma other scenes than in C: ${differing[*]}; the first:"$'\n'"$(
    head -40 "$work/${differing[0]%%.json*}.diff")"
echo "locale: passed"
