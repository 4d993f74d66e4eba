#!/usr/bin/env bash
# make bench: builds a Release tree of its own, runs the benchmarks of the rules and of the
# painting, plays the real program beside the reference program at each screen size, three
# runs each, and prints one table of figures against their goals, with the machine they were
# measured on. Each step prints name=value lines into one file of figures; each file of rows
# (bench/*.rows) says how the table shows them. A step is added by adding it to `steps` and
# its rows to `rows`.
# A size written WxH@N is played at Qt's scale N (QT_SCALE_FACTOR), the reference too.
#   BENCH_SIZES="1280x800 3840x2160 2560x1600@2" BENCH_RUNS=3 bash bench/run.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
jobs=$(nproc 2>/dev/null || echo 2)
here=$root/bench
export BENCH_SIZES=${BENCH_SIZES:-1280x800 3840x2160 2560x1600@2}
runs=${BENCH_RUNS:-3}

echo "Building the bench tree in $build ..."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TICK_LOG=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target korvane korvane_bench_rules korvane_bench_paint korvane_x_measure \
  korvane_bench_reference korvane_key_sound korvane_minimal_mixer korvane_press_keys >/dev/null
# The generated pictures and sounds; without them the program gets plain pictures of the same names.
cmake --build "$build" -j "$jobs" --target korvane_game_assets >/dev/null 2>&1 ||
  echo "The pictures could not be generated: measuring with plain ones."

# Kept after the run: each run's logs, screenshots and figures.
work=$build/bench-run
rm -rf "$work"
mkdir -p "$work/game"
cp -r "$build/game/." "$work/game/" 2>/dev/null || true
compgen -G "$work/game/*.bmp" >/dev/null || bash "$here/plain_pictures.sh" "$work/game"
figures=$work/figures.txt

benchmarks() {
  local bench
  for bench in rules paint; do
    (cd "$work/game" && "$build/bench/korvane_bench_$bench" --benchmark_repetitions=10 \
      --benchmark_report_aggregates_only=true --benchmark_out="$work/$bench.json" --benchmark_out_format=json \
      >"$work/$bench.log" 2>&1) || { cat "$work/$bench.log" >&2; return 1; }
    bash "$here/benchmark_medians.sh" "$work/$bench.json"
  done
}

# The real program and the reference, side by side, at each size in turn, the sizes taken
# in turn within each round of runs so that the machine's load falls on all alike.
screens() {
  local run size
  for ((run = 1; run <= runs; run++)); do
    for size in $BENCH_SIZES; do
      echo "  $size, run $run of $runs ..." >&2
      bash "$here/screen_figures.sh" "$size" "$build" "$work/game" "$work/screen-$size-$run" >"$work/screen-$size-$run.txt" ||
        echo "  the run could not be measured: see $work/screen-$size-$run/" >&2
    done
  done
  for size in $BENCH_SIZES; do bash "$here/summarise_runs.sh" "$size" "$work"/screen-"$size"-*.txt; done
}

# The start of a round, read from the probes inside the program: no frame seen from outside marks it.
round_start() {
  local run size
  for size in $BENCH_SIZES; do
    for ((run = 1; run <= runs; run++)); do
      bash "$here/round_start.sh" "$size" "$build" "$work/game" "$work/round-$size-$run" >"$work/round-$size-$run.txt" ||
        echo "  the round's start could not be measured: see $work/round-$size-$run/" >&2
    done
    bash "$here/summarise_runs.sh" "$size" "$work"/round-"$size"-*.txt
  done
}

# Two virtual pads plugged in, player 2's presses timed by the probes inside the program.
pads() { bash "$here/pad_figures.sh" "$build/app/korvane" "$work/game" "$work/pads"; }

# A key pressed through XTest to the sound heard at a private null sink, PulseAudio's and
# PipeWire's: the game's sound board and the minimal SDL_mixer program, in turn within each run.
sound() { bash "$here/sound/sound_rows.sh" "$build" "$work/game" "$work/sound" "$runs"; }

steps=(benchmarks screens round_start pads sound)
rows=("$here/benchmarks.rows" "$here/screen.rows" "$here/round_start.rows" "$here/pad.rows" "$here/sound.rows")

for step in "${steps[@]}"; do
  echo "Measuring: $step ..."
  "$step" >>"$figures" || echo "The step $step failed; its figures are missing from the table." >&2
done

echo
echo "Measured $(date +%Y-%m-%d) on $(nproc) cores of $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg):"
echo
bash "$here/report.sh" "$figures" "${rows[@]}"
