#!/usr/bin/env bash
# Configures and builds one tree. Usage: scripts/build.sh [plain|asan] (default plain).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-plain}
# ccache (when present) keeps its cache in the home folder, so fresh clones on this machine reuse it.
case "$kind" in
  plain) dir="$root/build"; flags=() ;;
  asan)  dir="$root/build-asan"; flags=(-DSEAMLARK_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  *) echo "usage: $0 [plain|asan]" >&2; exit 2 ;;
esac
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja "${flags[@]}"
fi
cmake --build "$dir" -j "$(nproc)"
