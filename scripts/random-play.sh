#!/usr/bin/env bash
# Random play (seamlark-headless --random-play) over the scenes of the game's scene directory:
# every scene with every seed, one program run each, several at a time. A run fails when the
# game crashes, a sanitizer reports, the engine logs an error or the game is stuck; its seed,
# reason and last events are printed and its trace is kept.
#
#   scripts/random-play.sh                        every scene, seeds 1-4, 30 s each, plain build
#   scripts/random-play.sh --minutes 30 --scenes "title overlay book" --seeds 1
#   scripts/random-play.sh --minutes 30 --split 120 --scenes overlay   (15 runs of 2 min, seeds 1-15)
#   scripts/random-play.sh --minutes 30 --stay --scenes "overlay book" (the workshop pushed again
#                                                   each time the game is back on the hub)
#   scripts/random-play.sh --build build-asan --seconds 20 --seeds 4     (CI's short run)
#
# Options: --build DIR (default build), --seconds S or --minutes M of game time per scene and
# seed, --seeds N (seeds 1..N) or --seeds "3 7 11", --split S (cut each scene's time into runs of
# S seconds, each with the next seed: many fresh starts on the scene instead of one long run),
# --stay (seamlark-headless --stay), --scenes "a b" (default: all), --jobs N (default 4), --out DIR
# for the traces (default: a temporary folder, removed when all pass). Exits non-zero when any run
# failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
seconds=30
seeds="4"
scenes=""
jobs=4
out=""
split=""
stay=""
while (($# > 0)); do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --minutes) seconds=$(awk -v m="$2" 'BEGIN { printf "%g", m * 60 }'); shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --split) split=$2; shift 2 ;;
    --stay) stay=--stay; shift ;;
    --scenes) scenes=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -h|--help) sed -n '2,20p' "$0"; exit 0 ;;
    *) echo "random-play: unknown option '$1'" >&2; exit 2 ;;
  esac
done
program="$build/hosts/headless/seamlark-headless"
if [[ ! -x $program ]]; then
  echo "random-play: no $program (build first: scripts/build.sh)" >&2
  exit 2
fi
[[ -z $scenes ]] && scenes=$("$program" --list-scenes | awk '{ print $1 }' | tr '\n' ' ')
if [[ $seeds =~ ^[0-9]+$ ]]; then seeds=$(seq -s ' ' 1 "$seeds"); fi
if [[ -n $split ]]; then
  runs=$(awk -v t="$seconds" -v s="$split" 'BEGIN { n = int(t / s); if (n * s < t) n++; print (n < 1 ? 1 : n) }')
  first=${seeds%% *}
  seeds=$(seq -s ' ' "$first" $((first + runs - 1)))
  seconds=$split
fi
keep=1
if [[ -z $out ]]; then out=$(mktemp -d "${TMPDIR:-/tmp}/seamlark-random-play-XXXXXX"); keep=0; fi
mkdir -p "$out"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export SEAMLARK_PROGRAM="$program" SEAMLARK_SECONDS="$seconds" SEAMLARK_OUT="$out" SEAMLARK_STAY="$stay"

# One run: its trace and report in OUT/SCENE-SEED.*; prints one line, fails when the run failed.
one() {
  local scene=$1 seed=$2 name="$SEAMLARK_OUT/$1-$2"
  mkdir -p "$name.writable"
  if "$SEAMLARK_PROGRAM" --random-play "$seed" --seconds "$SEAMLARK_SECONDS" --scene "$scene" $SEAMLARK_STAY \
       --writable "$name.writable" --trace "$name.trace" 2>"$name.report"; then
    tail -1 "$name.report"
    rm -rf "$name.writable" "$name.trace" "$name.report"
  else
    echo "!!! random play seed $seed on $scene failed (trace: $name.trace)"
    sed 's/^/    /' "$name.report" | tail -60
    return 1
  fi
}
export -f one

start=$(date +%s)
status=0
for scene in $scenes; do
  for seed in $seeds; do echo "$scene $seed"; done
done | xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"' | tee "$out/summary.txt" || status=1
echo "random play: $(echo $scenes | wc -w) scenes x $(echo $seeds | wc -w) seeds x ${seconds} s of game time in $(( $(date +%s) - start )) s"
# The game time spent on each content class, over all runs.
sed -n 's/.*; scenes: //p' "$out/summary.txt" | tr ',' '\n' |
  awk '{ t[$1] += $2 } END { for (s in t) printf "  %-22s %8.0f s\n", s, t[s] }' | sort
if ((status == 0 && keep == 0)); then rm -rf "$out"; fi
exit $status
