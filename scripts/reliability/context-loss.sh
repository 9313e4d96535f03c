#!/usr/bin/env bash
# Graphics-context loss in the middle of a level: LOSSES times (default 100) the context is
# lost and restored, every fourth time with the pause menu open. After each restore the frame
# must hold the same pixels as just before the loss and as the first loss with the same
# screen; the texture cache must hold as many textures as at the start; and resident memory
# may not grow by more than LIMIT_KB (default 8192: the driver's pools swing by a few MB;
# a texture kept per loss would pass it within ten) from the tenth loss (pools
# settled) to the last. LOSSES is 20 or more.
#   scripts/reliability/context-loss.sh [LOSSES] [PRESET]   (PRESET default: debug)
set -euo pipefail
suite=context-loss
source "$(dirname "$0")/lib.sh"
losses="${1:-100}"
((losses >= 20)) || fail "LOSSES must be 20 or more"
use_preset "${2:-debug}"
limit_kb="${LIMIT_KB:-8192}"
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
curve=""
for ((i = 0; i <= 10; i++)); do
    curve+=" $((i * losses / 10)):$(rss $((i * losses / 10)))"
done
echo "$suite: resident kB after loss N:$curve"
growth=$(($(rss "$losses") - $(rss 10)))
((growth <= limit_kb)) || fail "resident memory grew by $growth kB from loss 10 to $losses"
echo "$suite: $losses losses, the same pixels after each, $textures textures throughout," \
    "growth $growth kB, $((SECONDS - started)) s: passed"
