#!/usr/bin/env bash
# Builds every libFuzzer target in fuzz/ with clang (AddressSanitizer and UBSan, the engine
# libraries instrumented for coverage) in build-fuzz, then runs each for a short fixed time.
#   scripts/fuzz.sh              all targets, FUZZ_SECONDS (default 20) each
#   scripts/fuzz.sh fuzz_plist   only the named targets
# A target's seeds come from fuzz/corpus/<name without fuzz_>/; the grown corpus and any crash
# inputs stay in build-fuzz/fuzz-work/<name>/. Exits non-zero when a target finds a crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=${FUZZ_SECONDS:-20}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSEAMLARK_FUZZ=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null

if (($# > 0)); then
  targets=("$@")
else
  mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
fi
if ((${#targets[@]} == 0)); then
  echo "no fuzz targets" >&2
  exit 1
fi
ninja -C "$build" "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
  binary=$(find "$build/fuzz" -type f -name "$target" -perm -u+x | head -1)
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus" "$work/crashes"
  seeds="$root/fuzz/corpus/${target#fuzz_}"
  [[ -d $seeds ]] && cp -n "$seeds"/* "$work/corpus/" 2>/dev/null || true
  echo "=== $target: ${seconds}s"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/" "$work/corpus" 2>"$work/log.txt"; then
    echo "!!! $target failed; see $work/log.txt and $work/crashes/" >&2
    tail -40 "$work/log.txt" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$work/log.txt" | sed "s/^/    /"
  fi
done
exit $status
