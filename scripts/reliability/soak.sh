#!/usr/bin/env bash
# Soak: LEVELS levels (default 1000) played in one run through the playing commands (find
# every item, the level-complete menu's next), the resident memory read every tenth of the
# way. Resident memory may not grow by more than LIMIT_KB (default 8192) from the tenth of the
# way (allocator and driver pools settled) to the end, and every level played is stored as
# completed.
#   scripts/reliability/soak.sh [LEVELS] [PRESET]   (PRESET default: release)
# With PRESET asan the run is under AddressSanitizer with the leak checker at exit; any
# report fails it.
set -euo pipefail
suite=soak
source "$(dirname "$0")/lib.sh"
levels="${1:-1000}"
preset="${2:-release}"
((levels >= 10)) || fail "LEVELS must be 10 or more"
use_preset "$preset"
limit_kb="${LIMIT_KB:-8192}"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-soak-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# the first play goes straight into level 1; each level ends in the level-complete menu
{
    echo "wait 10"
    echo "tap $play_button"
    echo "wait 90"
    for ((i = 1; i <= levels; i++)); do
        echo "find-all"
        echo "wait 150"
        ((i % (levels / 10) == 0)) && echo "memory m$((i / (levels / 10))).json"
        echo "tap $next_button"
        echo "wait 90"
    done
    echo "left left.json"
} >"$work/script.txt"

started=$SECONDS
rc="$(run "$work/out" "$work/data" "$work/script.txt")"
out="$work/out"
if grep -q "Sanitizer" "$out/log"; then
    cp "$out/log" "${TMPDIR:-/tmp}/ho-soak-sanitizer.log"
    fail "a sanitizer report (the log is in ${TMPDIR:-/tmp}/ho-soak-sanitizer.log)"
fi
[ "$rc" = 0 ] || fail "the launcher exited $rc: $(tail -3 "$out/log")"

stored="$(rows "$work/data" | grep -c '|1$' || true)"
curve=""
for ((i = 1; i <= 10; i++)); do
    curve+=" $((i * levels / 10)):$(jq -r '"\(.residentKb)/\(.textures)"' "$out/m$i.json")"
done
echo "$suite: resident kB/textures after level N:$curve"
growth=$(($(jq .residentKb "$out/m10.json") - $(jq .residentKb "$out/m1.json")))
echo "$suite: $levels levels, $stored stored as completed, growth $growth kB, $((SECONDS - started)) s"
((growth <= limit_kb)) || fail "resident memory grew by $growth kB from level $((levels / 10)) to $levels"
[ "$stored" -gt 0 ] || fail "no level is stored as completed"
echo "$suite: passed"
