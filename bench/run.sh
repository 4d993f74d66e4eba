#!/usr/bin/env bash
# make bench: builds a Release tree with the program's probes switched on, runs the
# benchmarks and the measurements of the real program, and prints one table of figures
# against their goals, with the machine they were measured on.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build-bench}
jobs=$(nproc 2>/dev/null || echo 2)
here=$root/bench

echo "Building the bench tree in $build ..."
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORVANE_TICK_LOG=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target korvane korvane_bench_rules korvane_bench_paint >/dev/null
# The generated pictures and sounds; without them the program gets plain pictures of the same names.
cmake --build "$build" -j "$jobs" --target korvane_game_assets >/dev/null 2>&1 ||
  echo "The pictures could not be generated: measuring with plain ones."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
cp -r "$build/game/." "$work/game/" 2>/dev/null || true
compgen -G "$work/game/*.bmp" >/dev/null || bash "$here/plain_pictures.sh" "$work/game"

echo "Benchmarking the rules and the painting ..."
figures=$work/figures.txt
for bench in rules paint; do
  (cd "$work/game" && "$build/bench/korvane_bench_$bench" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/$bench.json" --benchmark_out_format=json \
    >"$work/$bench.log" 2>&1) || { cat "$work/$bench.log" >&2; exit 1; }
  bash "$here/benchmark_medians.sh" "$work/$bench.json" >>"$figures"
done

echo "Playing the program under Xvfb (about half a minute) ..."
mkdir -p "$work/program"
bash "$here/measure_program.sh" "$build/shell/korvane" "$work/game" "$work/program" >>"$figures" ||
  echo "The program could not be measured; see the table." >&2
echo "Playing it again with two virtual pads ..."
bash "$here/pad_figures.sh" "$build/shell/korvane" "$work/game" "$work/pads" >>"$figures" ||
  echo "The program could not be measured with pads; see the table." >&2

echo
echo "Measured $(date +%Y-%m-%d) on $(nproc) cores of $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg):"
echo
bash "$here/report.sh" "$figures"
