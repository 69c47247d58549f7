#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: a plain build and
# an AddressSanitizer + UndefinedBehaviourSanitizer build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

jobs=$(nproc)
status=0
for kind in plain asan; do
  echo "=== $kind build"
  bash "$root/scripts/build.sh" "$kind"
  dir="$root/build"; [[ $kind == asan ]] && dir="$root/build-asan"
  echo "=== $kind tests"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  if ! ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300; then
    status=1
  fi
done
exit $status
