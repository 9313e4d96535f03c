#!/usr/bin/env bash
# The archive pictures through the real host and library. A data directory that the game
# cannot write into ("temp.bn", through which every archive is read, cannot be made) still
# plays whole levels: the first play leads into level 1 with items to find, and a find takes
# one. An archive password that opens no archive is named once at start.
# The runs are made as "nobody" when the tests run as root (a read-only folder means nothing
# to root), from copies of the host, the library and the package in the test's own folder.
#   archives.sh HOST_JAR LIBRARY_DIR PACKAGE_DIR
set -euo pipefail
jar="$1" libdir="$2" package="$3"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-archives-XXXXXX")"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "archives: $*" >&2
    exit 1
}

cp "$jar" "$work/host.jar"
cp "$libdir/libhidden_objects.so" "$work/"
cp -r "$package" "$work/package"
as_player=()
if [ "$(id -u)" = 0 ]; then
    as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

printf 'wait 10\ntap 400 150\nwait 90\nleft level.json\nfind\nwait 40\nleft after.json\n' \
    >"$work/script.txt"

# The data directory's states, made in $1 (the data path).
data_a_file() { : >"$1"; }
data_read_only() {
    mkdir -p "$1"
    cp "$work/package/db/progress.sqlite" "$1/"
    chmod a-w "$1"
}
data_full_disk() {
    mkdir -p "$1"
    cp "$work/package/db/progress.sqlite" "$1/"
    ln -s /dev/full "$1/temp.bn"
}

# one whole level: items to find, and a find takes one
whole_level() {
    local left
    left="$(jq '.left | length' "$1/level.json")"
    [ "$left" -gt 0 ] || fail "$2: level 1 has nothing to find"
    [ "$(jq '.left | length' "$1/after.json")" = $((left - 1)) ] ||
        fail "$2: a find did not take an item"
}

# name | the message the run must give (empty: none) | the level plays whole
cases=(
    "a_file|no progress database|yes"
    "read_only|read-only|yes"
    "full_disk||yes"
    "wrong_password|package.conf: archive_password does not open the archives (|no"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name message whole <<<"$entry"
    dir="$work/$name"
    mkdir -p "$dir/out"
    pkg="$work/package"
    if [ "$name" = wrong_password ]; then
        pkg="$dir/package"
        cp -r "$work/package" "$pkg"
        printf 'archive_password=%s\n' "$(printf 'x%.0s' {1..32})" >"$pkg/package.conf"
        mkdir -p "$dir/data"
    else
        "data_$name" "$dir/data"
    fi
    [ "${#as_player[@]}" = 0 ] || chown -R 65534:65534 "$work"
    rc=0
    (cd "$dir/out" && HOME="$dir/out" "${as_player[@]}" java -cp "$work/host.jar" \
        -Djava.library.path="$work" com.corvantis.host.Launcher --package "$pkg" \
        --data-dir "$dir/data" --size 800x480 --script "$work/script.txt") >"$dir/log" 2>&1 ||
        rc=$?
    if [ "$whole" = yes ]; then
        [ "$rc" = 0 ] || fail "$name: the launcher exited $rc: $(grep 'hidden-objects' "$dir/log")"
        whole_level "$dir/out" "$name"
    fi
    if [ -n "$message" ]; then
        grep -qF -- "$message" "$dir/log" || fail "$name: no message \"$message\": $(cat "$dir/log")"
        [ "$(grep -c "^hidden-objects: damaged package" "$dir/log")" -le 1 ] ||
            fail "$name: the damage was named more than once: $(cat "$dir/log")"
    else
        ! grep -q "hidden-objects: " "$dir/log" || fail "$name: a message: $(cat "$dir/log")"
    fi
done
echo "archives: level 1 plays whole with a data directory that is a file, read-only, on a" \
    "full disk; a wrong password is named once"
