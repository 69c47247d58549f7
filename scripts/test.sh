#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a plain build and
# an AddressSanitizer + UndefinedBehaviourSanitizer build. Between the two, the libFuzzer
# targets of the data loaders run for a short fixed time (FUZZ_SECONDS each, default 10). Last,
# random play in the sanitizer build over every scene of the game's scene directory, with
# RANDOM_PLAY_SEEDS seeds (default 8) of RANDOM_PLAY_SECONDS of game time each (default 120),
# a workshop or side game staying on itself (pushed again whenever the game is back on the hub),
# and from the middle of every example script and from just before the touch that finishes its
# design (two seeds of a minute each, the ways out rarely taken, so that the finales take their
# photos and the design books are played). The long campaign is
# scripts/random-play.sh --campaign.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

jobs=$(nproc)
status=0
run_suite() {
  local kind=$1 dir=$2
  echo "=== $kind build"
  bash "$root/scripts/build.sh" "$kind"
  echo "=== $kind tests"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300 || status=1
}

run_suite plain "$root/build"
echo "=== fuzz"
FUZZ_SECONDS=${FUZZ_SECONDS:-10} bash "$root/scripts/fuzz.sh" || status=1
run_suite asan "$root/build-asan"
echo "=== random play (asan)"
bash "$root/scripts/random-play.sh" --build "$root/build-asan" --jobs "$jobs" --stay \
  --seeds "${RANDOM_PLAY_SEEDS:-8}" --seconds "${RANDOM_PLAY_SECONDS:-120}" || status=1
bash "$root/scripts/random-play.sh" --build "$root/build-asan" --jobs "$jobs" --scenes none --scripts all \
  --points 1 --finale --seeds 2 --seconds 60 --exit-share 0.1 || status=1
exit $status
