#!/usr/bin/env bash
# Holds two builds of the program against each other: RUNS runs of each at SIZE, taken in
# turn (A, B, A, B, ...) and each beside the reference program, so that the machine's load
# falls on both alike. Prints the median over the runs of each figure's ratio to the
# reference for A and for B, and B's over A's: below 1 means B costs less.
#   ab_compare.sh PROGRAM_A PROGRAM_B SIZE RUNS BUILD_DIR GAME_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
a=$(realpath "$1") b=$(realpath "$2") size=$3 runs=$4 build=$5 game_dir=$6 work=$7
mkdir -p "$work"
for ((run = 1; run <= runs; run++)); do
  for side in a b; do
    program=$a; [ "$side" = b ] && program=$b
    BENCH_KEY_PRESSES=0 BENCH_PROGRAM=$program bash "$here/screen_figures.sh" "$size" "$build" "$game_dir" \
      "$work/$side$run" >"$work/$side$run.txt"
  done
done
for figure in cpu_ratio pair_cpu_ratio wakeup_ratio frame_gap_ms_p99; do
  median() { cat "$work"/"$1"[0-9]*.txt | awk -F= -v f="$figure" '$1 == f { print $2 }' | sort -g |
    awk '{ x[++n] = $1 } END { print n ? x[int((n + 1) / 2)] : "nan" }'; }
  ma=$(median a) mb=$(median b)
  awk -v f="$figure" -v a="$ma" -v b="$mb" 'BEGIN { printf "%s: A %s, B %s, B/A %.2f\n", f, a, b, b / a }'
done
