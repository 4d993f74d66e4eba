#!/usr/bin/env bash
# Plays the real program once more as measure_program.sh does, now with two virtual pads
# plugged in and player 2's pad pressing d-pad right 36 times during the battle, and prints
# as name=value lines: the CPU the program takes in battle with the pads polled, and the
# time from a pad's press to the frame that shows it (median, 95th percentile). Then once
# with no pad plugged in, the same battle: the CPU of the program watching for pads.
#   pad_figures.sh KORVANE_BINARY GAME_FOLDER WORK_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$3
mkdir -p "$work"
figures=$(KORVANE_VIRTUAL_PADS=2 KORVANE_PAD_PROBES=36 KORVANE_PAD_LOG="$work/pads.txt" \
  bash "$here/measure_program.sh" "$1" "$2" "$work")
sed -n 's/^battle_cpu_percent=/pad_battle_cpu_percent=/p' <<<"$figures"
lines=$(grep '^pad ' "$work/pads.txt" 2>/dev/null || true)
echo "pad_moved=$(awk '{ moved += $3 } END { print moved + 0 }' <<<"$lines")"
awk 'NF { print $2 / 1e6 }' <<<"$lines" | bash "$here/percentiles.sh" pad_ms 95
mkdir -p "$work/no-pad"
bash "$here/measure_program.sh" "$1" "$2" "$work/no-pad" | sed -n 's/^battle_cpu_percent=/no_pad_battle_cpu_percent=/p'
