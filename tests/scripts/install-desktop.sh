#!/usr/bin/env bash
# scripts/install-desktop under a temporary XDG data home: it installs the entry and the
# package's icon there and nowhere else, and --uninstall takes both away again.
#   install-desktop.sh PACKAGE_ICON
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
package_icon="$1"
home="$(mktemp -d "${TMPDIR:-/tmp}/ho-xdg-XXXXXX")"
trap 'rm -rf "$home"' EXIT
export HOME="$home/home" XDG_DATA_HOME="$home/data"
mkdir -p "$HOME"

fail() {
    echo "install-desktop: $*" >&2
    exit 1
}

entry="$XDG_DATA_HOME/applications/hidden-objects.desktop"
icon="$XDG_DATA_HOME/icons/hicolor/256x256/apps/hidden-objects.png"

"$root/scripts/install-desktop" >/dev/null
[ -f "$entry" ] || fail "no entry at $entry"
cmp -s "$icon" "$package_icon" || fail "the icon at $icon is not the package's"
grep -qx "Type=Application" "$entry" || fail "the entry is no application"
grep -qx "Name=Hidden Objects" "$entry" || fail "the entry's name is wrong"
grep -qx "Icon=hidden-objects" "$entry" || fail "the entry names no icon"
grep -qx "Exec=\"$root/scripts/play\"" "$entry" || fail "the entry does not start scripts/play"
[ -z "$(find "$HOME" -mindepth 1)" ] || fail "it wrote into HOME beside XDG_DATA_HOME"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the entry does not validate"
fi

"$root/scripts/install-desktop" >/dev/null
[ "$(find "$XDG_DATA_HOME" -type f | wc -l)" = 2 ] || fail "a second install left more than two files"

"$root/scripts/install-desktop" --uninstall >/dev/null
[ ! -e "$entry" ] && [ ! -e "$icon" ] || fail "--uninstall left the entry or the icon"
[ -z "$(find "$XDG_DATA_HOME" -type f)" ] || fail "--uninstall left files behind"
echo "install-desktop: installed and removed under $XDG_DATA_HOME"
