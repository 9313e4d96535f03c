#!/usr/bin/env bash
# Soak: LEVELS levels (default 1000) played in one run through the playing commands (find
# every item, the level-complete menu's next), the resident memory and the heap in use read
# every tenth of the way and at the level one round through the package before the last. Memory
# must be flat: the heap in use (the game's and the driver's allocations, textures included) may
# grow by no more than HEAP_LIMIT_KB (default 4096) from that level to the last, which is the
# same level again, and the second half of the run may add no more than LIMIT_KB (default 32768)
# to the resident memory (the driver's pools and the free heap fill over the first levels and
# settle slowly; a leak of a level's pictures would add megabytes a level), and levels must be
# stored as completed. LEVELS is at least the package's levels and 10 more.
#   scripts/reliability/soak.sh [LEVELS] [PRESET]   (PRESET default: release)
# With PRESET asan the levels are played by the GlSoak test of the asan build instead: under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a process without the launcher's virtual
# machine threads, so that the leak checker runs at its exit; any report fails it.
set -euo pipefail
suite=soak
source "$(dirname "$0")/lib.sh"
levels="${1:-1000}"
preset="${2:-release}"
if [ "$preset" = asan ]; then
    "$root/scripts/setup" asan >/dev/null
    started=$SECONDS
    log="${TMPDIR:-/tmp}/ho-soak-asan.log"
    rc=0
    (cd "$root" && HO_SOAK_LEVELS="$levels" ctest --preset asan -R '^GlSoak\.' --output-on-failure) \
        >"$log" 2>&1 || rc=$?
    ! grep -qE "Sanitizer|runtime error" "$log" || fail "a sanitizer report: $log"
    [ "$rc" = 0 ] || fail "the asan soak failed: $log"
    echo "$suite: $levels levels under ASan, UBSan and LSan, no report, $((SECONDS - started)) s: passed"
    exit 0
fi
use_preset "$preset"
# a round through the package: after it the same level is on screen again
round="$(grep -c '<level ' "$package/levels/stages.xml")" || fail "no stage list in $package"
((levels >= round + 10)) || fail "LEVELS must be $((round + 10)) or more (the package has $round levels)"
limit_kb="${LIMIT_KB:-32768}"
heap_limit_kb="${HEAP_LIMIT_KB:-4096}"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-soak-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# the first play goes straight into level 1; each level ends in the level-complete menu
{
    echo "wait 10"
    echo "press $play_button"
    echo "wait 90"
    for ((i = 1; i <= levels; i++)); do
        echo "find-all"
        echo "wait 150"
        ((i % (levels / 10) == 0)) && echo "memory m$((i / (levels / 10))).json"
        ((i == levels - round)) && echo "memory round.json"
        echo "press $next_button"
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
    curve+=" $((i * levels / 10)):$(jq -r '"\(.residentKb)/\(.heapKb)/\(.textures)"' "$out/m$i.json")"
done
echo "$suite: resident kB/heap in use kB/textures after level N:$curve"
middle="$(jq .residentKb "$out/m5.json")"
growth=$(($(jq .residentKb "$out/m10.json") - middle))
heap_before="$(jq .heapKb "$out/round.json")"
heap_growth=$(($(jq .heapKb "$out/m10.json") - heap_before))
echo "$suite: $levels levels, $stored stored as completed, growth over the second half" \
    "$growth kB, heap in use from level $((levels - round)) to the same level $round later" \
    "$heap_growth kB, $((SECONDS - started)) s"
((growth <= limit_kb)) || fail "the second half added $growth kB to $middle kB"
((heap_growth <= heap_limit_kb)) ||
    fail "the heap in use grew by $heap_growth kB over $round levels, from $heap_before kB"
[ "$stored" -gt 0 ] || fail "no level is stored as completed"
echo "$suite: passed"
