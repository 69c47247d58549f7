#!/usr/bin/env bash
# Random play (seamlark-headless --random-play) over the scenes of the game's scene directory and
# from points inside the example scripts: every scene with every seed, and every script from each
# of its points with every seed, one program run each, several at a time. A run fails when the
# game crashes, a sanitizer reports, the engine logs an error or the game is stuck; its seed,
# reason and last events are printed and its trace is kept.
#
#   scripts/random-play.sh                        every scene, seeds 1-4, 30 s each, plain build
#   scripts/random-play.sh --minutes 30 --scenes "title overlay book" --seeds 1
#   scripts/random-play.sh --minutes 30 --split 120 --scenes overlay   (15 runs of 2 min, seeds 1-15)
#   scripts/random-play.sh --minutes 30 --stay --scenes "overlay book" (the workshop pushed again
#                                                   each time the game is back on the hub)
#   scripts/random-play.sh --scenes none --scripts all --points 3 --seconds 300
#                                                  (each example script played to a quarter, half
#                                                   and three quarters of its length, then random)
#   scripts/random-play.sh --campaign --build build-asan   (the long campaign: every row and every
#                                                   script's middle points, over 10^6 inputs)
#   scripts/random-play.sh --build build-asan --seconds 20 --seeds 4     (CI's short run)
#
# Options: --build DIR (default build), --seconds S or --minutes M of game time per run, --seeds N
# (seeds 1..N) or --seeds "3 7 11", --split S (cut each scene's time into runs of S seconds, each
# with the next seed: many fresh starts on the scene instead of one long run), --stay
# (seamlark-headless --stay, for the scene rows), --exit-share X (seamlark-headless --exit-share:
# the back key and the home control only that share of the times, default 1), --scenes "a b" (default: all; "none": no scene
# rows), --scripts "a.txt b.txt" (in scripts/examples/, or "all"; default none) with --points N
# (the script is played to k/(N+1) of its length for k = 1..N, default 1: its middle; the length
# and the game's seed come from the script's own header line), --script-seconds S (the random
# play after a script point, default the --seconds), --finale (each script also from just before
# the touch that finishes its design, found by playing it once: the random play then takes the
# finale's photo or wanders off), --jobs N (default 4), --out DIR for the
# traces (default: a temporary folder, removed when all pass). --campaign sets 8 seeds of 2500 s
# on every row with --stay, and every script from 5 points and its finale with 8 seeds of 750 s,
# all with --exit-share 0.1.
#
# At the end: the runs, the inputs made, the game time spent on each scene and the photos that
# the finales of real scenes wrote (not the sample workshop's). Exits non-zero when any run failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
seconds=30
seeds="4"
scenes=""
scripts=""
points=1
finale=0
script_seconds=""
jobs=4
out=""
split=""
stay=""
exit_share=1
while (($# > 0)); do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --minutes) seconds=$(awk -v m="$2" 'BEGIN { printf "%g", m * 60 }'); shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --split) split=$2; shift 2 ;;
    --stay) stay=--stay; shift ;;
    --exit-share) exit_share=$2; shift 2 ;;
    --scenes) scenes=$2; shift 2 ;;
    --scripts) scripts=$2; shift 2 ;;
    --points) points=$2; shift 2 ;;
    --finale) finale=1; shift ;;
    --script-seconds) script_seconds=$2; shift 2 ;;
    --campaign) seeds=8; seconds=2500; stay=--stay; scripts=all; points=5; finale=1; script_seconds=750; exit_share=0.1; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    -h|--help) sed -n '2,37p' "$0"; exit 0 ;;
    *) echo "random-play: unknown option '$1'" >&2; exit 2 ;;
  esac
done
program="$build/hosts/headless/seamlark-headless"
if [[ ! -x $program ]]; then
  echo "random-play: no $program (build first: scripts/build.sh)" >&2
  exit 2
fi
[[ -z $scenes ]] && scenes=$("$program" --list-scenes | awk '{ print $1 }' | tr '\n' ' ')
[[ $scenes == none ]] && scenes=""
[[ $scripts == all ]] && scripts=$(cd "$root/scripts/examples" && ls *.txt | tr '\n' ' ')
[[ -z $script_seconds ]] && script_seconds=$seconds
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
export SEAMLARK_PROGRAM="$program" SEAMLARK_OUT="$out" SEAMLARK_STAY="$stay" SEAMLARK_EXAMPLES="$root/scripts/examples"
export SEAMLARK_EXIT_SHARE="$exit_share"

# One run, "scene NAME SEED SECONDS" or "script FILE AT SEED SECONDS": its trace and report in
# OUT/<name>-SEED.*; prints one line, fails when the run failed.
one() {
  local kind=$1 name flags
  if [[ $kind == scene ]]; then
    local scene=$2 seed=$3 secs=$4
    name="$SEAMLARK_OUT/$scene-$seed"
    flags=(--random-play "$seed" --seconds "$secs" --scene "$scene" $SEAMLARK_STAY)
  else
    local file=$2 at=$3 seed=$4 secs=$5
    local game_seed
    game_seed=$(sed -n 's/.*seamlark-headless.*--seed \([0-9][0-9]*\).*/\1/p' "$SEAMLARK_EXAMPLES/$file" | head -1)
    name="$SEAMLARK_OUT/${file%.txt}-at$at-$seed"
    flags=(--random-play "$seed" --seconds "$secs" --from-script "$SEAMLARK_EXAMPLES/$file" --at "$at")
    [[ -n $game_seed ]] && flags+=(--seed "$game_seed")
  fi
  mkdir -p "$name.writable"
  flags+=(--exit-share "$SEAMLARK_EXIT_SHARE")
  if "$SEAMLARK_PROGRAM" "${flags[@]}" --writable "$name.writable" --trace "$name.trace" 2>"$name.report"; then
    tail -1 "$name.report"
    rm -rf "$name.writable" "$name.trace" "$name.report"
  else
    echo "!!! random play ${flags[*]} failed (trace: $name.trace)"
    sed 's/^/    /' "$name.report" | tail -60
    return 1
  fi
}
export -f one

# The points of a script: k/(points+1) of the length its header's --seconds gives; with --finale,
# also just before the touch that leads to its first photo (none for a script without one).
script_points() {
  local file=$1 length seed photo
  length=$(sed -n 's/.*seamlark-headless.*--seconds \([0-9.][0-9.]*\).*/\1/p' "$root/scripts/examples/$file" | head -1)
  [[ -z $length ]] && length=60
  awk -v l="$length" -v n="$points" 'BEGIN { for (k = 1; k <= n; k++) printf "%.1f\n", l * k / (n + 1) }'
  if ((finale)); then
    seed=$(sed -n 's/.*seamlark-headless.*--seed \([0-9][0-9]*\).*/\1/p' "$root/scripts/examples/$file" | head -1)
    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/seamlark-finale-XXXXXX")
    "$program" --script "$root/scripts/examples/$file" --seconds "$length" ${seed:+--seed "$seed"} \
      --writable "$dir" --trace "$dir/trace" >/dev/null 2>&1 || true
    photo=$(awk '$3 == "photo" { print $2; exit }' "$dir/trace" 2>/dev/null || true)
    rm -rf "$dir"
    # Just before the last touch ahead of the photo (the tap that finishes the design), so that
    # the random play is the one to finish it.
    [[ -n $photo ]] && awk -v t="$photo" '($2 == "down" || $2 == "tap") && $1 + 0 < t + 0 { last = $1 }
      END { if (last != "") printf "%.2f\n", (last > 0.05 ? last - 0.05 : 0) }' "$root/scripts/examples/$file"
  fi
  return 0
}

export -f script_points
export root points finale program
start=$(date +%s)
status=0
{
  for scene in $scenes; do
    for seed in $seeds; do echo "scene $scene $seed $seconds"; done
  done
  # (The points of the scripts worked out several at a time: finding a finale plays the script.)
  for file in $scripts; do echo "$file"; done | xargs -P "$jobs" -I{} bash -c 'for at in $(script_points "$1"); do echo "$1 $at"; done' _ {} |
    while read -r file at; do
      for seed in $seeds; do echo "script $file $at $seed $script_seconds"; done
    done
} | awk '{ print }' | xargs -P "$jobs" -L 1 bash -c 'one "$@"' _ | tee "$out/summary.txt" || status=1
runs=$(grep -c '^random play seed' "$out/summary.txt" || true)
inputs=$(sed -n 's/.*: [0-9.]* s, \([0-9]*\) inputs.*/\1/p' "$out/summary.txt" | awk '{ n += $1 } END { print n + 0 }')
echo "random play: $runs clean runs ($(echo $scenes | wc -w) scenes, $(echo $scripts | wc -w) scripts x $points points$( ((finale)) && echo " and the finale")," \
     "$(echo $seeds | wc -w) seeds), $inputs inputs, in $(( $(date +%s) - start )) s"
# The game time spent on each content class, over all runs.
echo "game time per scene:"
sed -n 's/.*; scenes: //p' "$out/summary.txt" | tr ',' '\n' |
  awk '{ t[$1] += $2 } END { for (s in t) printf "  %-26s %9.0f s\n", s, t[s] }' | sort
# The photos the finales wrote, by the scene that took them (the sample workshop's apart).
echo "photos taken by finales:"
sed -n 's/.*; photos: [0-9]* (\([^)]*\)).*/\1/p' "$out/summary.txt" | tr ',' '\n' |
  awk 'NF == 2 { n[$1] += $2 } END { for (s in n) printf "  %-26s %6d%s\n", s, n[s], (s == "SampleWorkshopScene" ? "  (sample workshop)" : "") }' | sort
real=$(sed -n 's/.*; photos: [0-9]* (\([^)]*\)).*/\1/p' "$out/summary.txt" | tr ',' '\n' |
  awk 'NF == 2 && $1 != "SampleWorkshopScene" { n += $2 } END { print n + 0 }')
echo "  photos by real finales: $real"
if ((status == 0 && keep == 0)); then rm -rf "$out"; fi
exit $status
