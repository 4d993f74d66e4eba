#!/usr/bin/env bash
# Plays the real program as a player would, in a virtual X server with a window manager,
# and prints what it measured as name=value lines:
#   the time from the start to the splash screen's first frame, and from the click on Play!
#   to the battle screen's first frame; the CPU the program takes on the selection screen and
#   in battle; the tick rate and the gaps between ticks; the time from a key press to the
#   frame that shows it; the peak memory.
# The program must come from a bench build (-DKORVANE_TICK_LOG=ON), which records its ticks
# and frames when asked to by the environment.
#   measure_program.sh KORVANE_BINARY GAME_FOLDER WORK_FOLDER
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
korvane=$(realpath "$1")
game_dir=$2
work=$3
readonly selection_seconds=5 battle_seconds=10 key_probes=36

source "$here/x_session.sh"

# As bench_wait_for, but gives up on the whole measurement.
need() {
  bench_wait_for "$@" || { echo "measure_program: gave up waiting for: ${*:2}" >&2; exit 1; }
}

bench_display 1280x800 "$work"
export DISPLAY=$BENCH_DISPLAY QT_QPA_PLATFORM=xcb

cd "$game_dir"
start_ns=$(bench_now_ns)
KORVANE_TICK_LOG="$work/ticks.txt" KORVANE_FRAME_LOG="$work/frames.txt" KORVANE_KEY_PROBES=$key_probes \
  /usr/bin/time -v -o "$work/time.txt" "$korvane" >"$work/program.log" 2>&1 &
timer=$!
bench_started+=($timer)
need 5 grep -q . "/proc/$timer/task/$timer/children"
game=$(tr -d ' ' <"/proc/$timer/task/$timer/children")
bench_started+=($game)

need 15 xdotool search --onlyvisible --name "Ship Selection Screen"
selection=$(xdotool search --onlyvisible --name "Ship Selection Screen" | head -1)
sleep 1
cpu0=$(bench_cpu_ticks "$game") t0=$(bench_now_ns)
sleep "$selection_seconds"
cpu1=$(bench_cpu_ticks "$game") t1=$(bench_now_ns)

xdotool mousemove --window "$selection" 228 324 click 1
need 10 grep -q "^shown Form1 " "$work/frames.txt"
sleep 1
# Player 2 fires pulses and missiles, player 1 missiles; nobody is hit, so the round goes on.
xdotool keydown Up Down f
sleep 1
cpu2=$(bench_cpu_ticks "$game") t2=$(bench_now_ns)
sleep "$battle_seconds"
cpu3=$(bench_cpu_ticks "$game") t3=$(bench_now_ns)
hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$game/status")
bench_wait_for 10 sh -c "[ \$(grep -c '^key ' '$work/frames.txt') -ge $key_probes ]" || true
xdotool keyup Up Down f

# A window manager's close: the program ends as a player would end it, and writes its logs.
xdotool key alt+F4
bench_wait_for 10 sh -c "! kill -0 $timer" || true

hz=$(getconf CLK_TCK)
awk -v start="$start_ns" '
  $1 == "shown" && $2 == "Form2" && !splash { splash = 1; printf "splash_ms=%.1f\n", ($3 - start) / 1e6 }
  $1 == "click" && $2 == "Command5" { click = $3 }
  $1 == "shown" && $2 == "Form1" && click { printf "battle_shown_ms=%.1f\n", ($3 - click) / 1e6 }
' "$work/frames.txt"
# The round's first tick: StartRound has run once the window manager's maximise (or the
# game's own wait for it) is over.
click_ns=$(awk '$1 == "click" && $2 == "Command5" { print $3; exit }' "$work/frames.txt")
[ -n "$click_ns" ] && awk -v click="$click_ns" '$1 !~ /^#/ && $1 >= click {
  printf "round_first_tick_ms=%.1f\n", ($1 - click) / 1e6; exit }' "$work/ticks.txt" || true
awk -v a="$cpu0" -v b="$cpu1" -v s="$t0" -v e="$t1" -v hz="$hz" \
  'BEGIN { printf "selection_cpu_percent=%.2f\n", 100 * (b - a) / hz / ((e - s) / 1e9) }'
awk -v a="$cpu2" -v b="$cpu3" -v s="$t2" -v e="$t3" -v hz="$hz" \
  'BEGIN { printf "battle_cpu_percent=%.2f\n", 100 * (b - a) / hz / ((e - s) / 1e9) }'
bash "$here/tick_figures.sh" "$work/ticks.txt" "$t2" "$t3"
grep '^key ' "$work/frames.txt" | bash "$here/key_figures.sh"
echo "battle_vmhwm_mb=$(awk -v kb="$hwm_kb" 'BEGIN { printf "%.1f", kb / 1024 }')"
awk -F': ' '/Maximum resident set size/ { printf "max_rss_mb=%.1f\n", $2 / 1024 }' "$work/time.txt" 2>/dev/null || true
