#!/usr/bin/env bash
# Play! to the round's first tick at one screen size (WxH, or WxH@N at Qt's scale N), as round_first_tick_ms: StartRound runs
# once the window manager's maximise (or the game's own bounded wait for it) is over, which no
# frame seen from outside marks, so this one figure is read from the bench build's probes
# inside the program: the release of the mouse on Play! (frame log) and the first tick (tick
# log), both wall-clock stamps, written as the program ends at a window manager's close.
#   round_start.sh SIZE BUILD_DIR GAME_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
size=$1 build=$(realpath "$2") game_dir=$3 work=$4
measure=$build/bench/korvane_x_measure
source "$here/x_session.sh"
bench_scale "$size"
mkdir -p "$work"
mkdir -m 700 -p "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg QT_QPA_PLATFORM=xcb

bench_display "$size" "$work"
display=$BENCH_DISPLAY
export DISPLAY=$display
(cd "$game_dir" && KORVANE_TICK_LOG=$work/ticks.txt KORVANE_FRAME_LOG=$work/frames.txt \
  "$measure" launch 15 "$build/app/korvane") >"$work/splash.txt" 2>"$work/game.log"
game=$(grep '^pid=' "$work/splash.txt" | cut -d= -f2)
bench_started+=("$game")
find_selection() { xdotool search --onlyvisible --name "Ship Selection Screen" | head -1; }
bench_wait_for 20 find_selection
sleep 1
"$measure" click "$(find_selection)" $((228 * BENCH_SCALE)) $((324 * BENCH_SCALE)) 10 >/dev/null
sleep 3  # the round has started, whatever the window manager did
xdotool key alt+F4
bench_wait_for 10 sh -c "! kill -0 $game"

click_ns=$(awk '$1 == "click" && $2 == "Command5" { print $3; exit }' "$work/frames.txt")
[ -n "$click_ns" ] && awk -v click="$click_ns" '$1 !~ /^#/ && $1 >= click {
  printf "round_first_tick_ms=%.1f\n", ($1 - click) / 1e6; exit }' "$work/ticks.txt"
