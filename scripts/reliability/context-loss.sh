#!/usr/bin/env bash
# Graphics-context loss in the middle of a level: LOSSES times (default 100) the context is
# lost and restored, every fourth time with the pause menu open. After each restore the frame
# must hold the same pixels as just before the loss and as the first loss with the same
# screen; the texture cache must hold as many textures as at the start; and the heap in use
# may not grow by more than LIMIT_KB (default 512) from losses 10-17 (pools settled) to the
# last eight. The heap in use leaves out the free heap not handed back and the pages of the
# driver's pools, which swing the resident set by -5 to +12 MB between runs of the same
# build; it grew by 0-2 kB in each of five runs, and 6 kB kept per loss would pass the
# limit. The resident set is printed beside it. LOSSES is 20 or more.
#   scripts/reliability/context-loss.sh [LOSSES] [PRESET]   (PRESET default: debug)
set -euo pipefail
suite=context-loss
source "$(dirname "$0")/lib.sh"
losses="${1:-100}"
((losses >= 20)) || fail "LOSSES must be 20 or more"
use_preset "${2:-debug}"
limit_kb="${LIMIT_KB:-512}"
work="$(mktemp -d "${TMPDIR:-/tmp}/ho-context-XXXXXX")"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT

# The first play goes straight into level 1; two finds, then 30 s for the hint to recharge
# and the star bursts to end, so that the picture stands still.
{
    echo "wait 10"
    echo "press $play_button"
    echo "wait 90"
    echo "find"
    echo "find"
    echo "wait 1900"
    echo "memory m0.json"
    for ((i = 1; i <= losses; i++)); do
        if ((i % 4 == 0)); then
            echo "press $pause_button"
            echo "wait 30"
        fi
        echo "screenshot $i-before.png"
        echo "lose-context"
        echo "screenshot $i-after.png"
        echo "memory m$i.json"
        if ((i % 4 == 0)); then
            echo "press $continue_button"
            echo "wait 10"
        fi
    done
    echo "left left.json"
} >"$work/script.txt"

started=$SECONDS
rc="$(run "$work/out" "$work/data" "$work/script.txt")"
[ "$rc" = 0 ] || fail "the launcher exited $rc: $(tail -3 "$work/out/log")"
out="$work/out"
[ "$(jq '.left | length' "$out/left.json")" -gt 0 ] || fail "the level ended: nothing was left"

textures="$(jq .textures "$out/m0.json")"
for ((i = 1; i <= losses; i++)); do
    cmp -s "$out/$i-before.png" "$out/$i-after.png" || fail "loss $i: other pixels after the restore"
    first=1
    ((i % 4 == 0)) && first=4
    cmp -s "$out/$first-before.png" "$out/$i-after.png" ||
        fail "loss $i: other pixels than after loss $first"
    [ "$(jq .textures "$out/m$i.json")" = "$textures" ] ||
        fail "loss $i: $(jq .textures "$out/m$i.json") textures, $textures before the losses"
done

rss() { jq .residentKb "$out/m$1.json"; }
heap() { jq .heapKb "$out/m$1.json"; }
curve=""
for ((i = 0; i <= 10; i++)); do
    n=$((i * losses / 10))
    curve+=" $n:$(rss $n)/$(heap $n)"
done
echo "$suite: resident/heap kB after loss N:$curve"
# the most over eight losses in a row, so that both screens (every fourth loss is under the
# pause menu, which holds a little more) are in each figure
most() {
    local n most=0
    for ((n = $1; n < $1 + 8; n++)); do
        (($(heap $n) > most)) && most=$(heap $n)
    done
    echo "$most"
}
growth=$(($(most $((losses - 7))) - $(most 10)))
((growth <= limit_kb)) || fail "the heap in use grew by $growth kB from losses 10-17 to the last 8"
echo "$suite: $losses losses, the same pixels after each, $textures textures throughout," \
    "heap growth $growth kB, resident growth $(($(rss "$losses") - $(rss 10))) kB," \
    "$((SECONDS - started)) s: passed"
