#!/usr/bin/env bash
# ThreadSanitizer over the game's and the JNI suites (the tsan preset): builds the preset and
# runs its tests; any report fails the run. Suppressed, by library name, are only the reports
# of uninstrumented code (the virtual machine, Mesa's software rasterizer):
# tests/support/tsan.supp. Prints how long the build and the run took.
#   scripts/reliability/tsan.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/setup debug >/dev/null # the package the suites read
start=$SECONDS
scripts/setup tsan >/dev/null
built=$SECONDS
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --preset tsan -j "$(nproc)"
echo "tsan: passed (build $((built - start)) s, tests $((SECONDS - built)) s)"
