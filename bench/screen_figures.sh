#!/usr/bin/env bash
# Plays the real program once at one screen size, beside the reference program on an X server
# of its own of the same size, and prints what it measured from outside both, as name=value
# lines (see bench/screen.rows for what each figure is):
#   splash_mapped_ms, battle_mapped_ms    the measuring client sees the windows map
#   key_ms_*                              key presses through XTest to the damage of the first
#                                         frame that shows the ship moved
#   then, for 20 s with both players holding fire and missile and sweeping to and fro (the
#   same keys held on the reference's display), over the same span for both programs:
#   game_cpu_percent, game_x_cpu_percent, ref_cpu_percent, ref_x_cpu_percent, cpu_ratio,
#   pair_cpu_ratio, game_wakeups, ref_wakeups, wakeup_ratio, frame_rate, frame_gap_ms_*,
#   ref_frame_rate, game_private_mb, game_pss_mb, ref_private_mb, ref_pss_mb
# The program may have threads of its own (sound, gamepads) and no sound server to talk to:
# every thread is counted, and none is waited for.
# With $BENCH_PROFILE naming a file, perf records the call stacks of the program and of the
# reference into it over the battle's span (and the figures of that run bear perf's own cost).
# A SIZE written WxH@N (or QT_SCALE_FACTOR set) runs both programs at Qt's scale N, a whole
# number, and the click on Play! lands where the scaled window shows it.
# $BENCH_PROGRAM names another build of the program to measure in place of BUILD_DIR's (to
# hold two versions against each other); $BENCH_KEY_PRESSES=0 leaves the key presses out.
#   screen_figures.sh SIZE BUILD_DIR GAME_DIR WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
size=$1 build=$(realpath "$2") game_dir=$3 work=$4
readonly key_presses=${BENCH_KEY_PRESSES:-60} battle_seconds=20
program=$(realpath "${BENCH_PROGRAM:-$build/app/korvane}")
measure=$build/bench/korvane_x_measure
source "$here/x_session.sh"
bench_scale "$size"
mkdir -p "$work"

give_up() { echo "screen_figures: $*" >&2; exit 1; }
value() { grep "^$1=" "$2" | cut -d= -f2; }

bench_display "$size" "$work"
game_display=$BENCH_DISPLAY game_x=$BENCH_XVFB
bench_display "$size" "$work"
ref_display=$BENCH_DISPLAY ref_x=$BENCH_XVFB
# No sound server is expected, and none of the machine's: a private runtime folder.
mkdir -m 700 -p "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg QT_QPA_PLATFORM=xcb

(cd "$game_dir" && DISPLAY=$game_display "$measure" launch 15 "$program") >"$work/splash.txt" 2>"$work/game.log" ||
  give_up "the splash screen was not mapped"
game=$(value pid "$work/splash.txt")
bench_started+=("$game")
echo "splash_mapped_ms=$(value mapped_ms "$work/splash.txt")"

DISPLAY=$ref_display "$measure" launch 15 "$build/bench/korvane_bench_reference" >"$work/reference.txt" 2>"$work/reference.log" ||
  give_up "the reference program's window was not mapped"
ref=$(value pid "$work/reference.txt")
bench_started+=("$ref")
ref_window=$(value window "$work/reference.txt")

find_selection() { DISPLAY=$game_display xdotool search --onlyvisible --name "Ship Selection Screen" | head -1; }
bench_wait_for 20 find_selection || give_up "no selection screen"
sleep 1
DISPLAY=$game_display "$measure" click "$(find_selection)" $((228 * BENCH_SCALE)) $((324 * BENCH_SCALE)) 10 >"$work/battle.txt" || give_up "Play! opened no battle"
battle=$(value window "$work/battle.txt")
echo "battle_mapped_ms=$(value mapped_ms "$work/battle.txt")"
sleep 1.5  # the round is laid out and under way

if ((key_presses > 0)); then
  DISPLAY=$game_display "$measure" keys "$battle" "$key_presses" >"$work/keys.txt" || give_up "the key presses could not be timed"
  echo "key_missed=$(grep -c -x -e missed -e unsettled "$work/keys.txt" || true)"
  grep -x '[0-9.]*' "$work/keys.txt" | bash "$here/percentiles.sh" key_ms 95
fi

# Both players hold fire and missile and sweep to and fro along their own half of the screen,
# the thrust keys swapped every second, so neither ever flies into the other's shots: the
# round goes on with the ships moving. The same keys go to the reference's display.
press() { local display; for display in "$game_display" "$ref_display"; do DISPLAY=$display xdotool "$@"; done; }
press keydown c f Up Down
sweep() {
  local away=(z Right) back=(x Left)
  while :; do
    press keyup "${back[@]}" keydown "${away[@]}"; sleep 1
    press keyup "${away[@]}" keydown "${back[@]}"; sleep 1
  done
}
sweep &
sweeping=$!
bench_started+=("$sweeping")
sleep 2  # shots and missiles under way, ships up to speed

DISPLAY=$game_display "$measure" frames "$battle" "$battle_seconds" >"$work/frames.txt" &
game_frames=$!
DISPLAY=$ref_display "$measure" frames "$ref_window" "$battle_seconds" >"$work/ref_frames.txt" &
ref_frames=$!
read_all() { echo "$(bench_now_ns) $(bench_cpu_ticks "$game") $(bench_cpu_ticks "$game_x") $(bench_cpu_ticks "$ref") $(bench_cpu_ticks "$ref_x") $(bench_wakeups "$game") $(bench_wakeups "$ref")"; }
before=$(read_all)
if [ -n "${BENCH_PROFILE:-}" ]; then
  perf record -g -q -o "$BENCH_PROFILE" -p "$game,$ref" -- sleep "$battle_seconds" >"$work/perf.log" 2>&1 || sleep "$battle_seconds"
else
  sleep "$battle_seconds"
fi
after=$(read_all)
DISPLAY=$game_display import -window root "$work/battle.png" 2>/dev/null || true  # to look at afterwards
bench_memory "$game" game_
bench_memory "$ref" ref_
wait "$game_frames" "$ref_frames" || true
kill "$sweeping"
wait "$sweeping" 2>/dev/null || true
press keyup c f Up Down z x Left Right
kill -0 "$game" 2>/dev/null || give_up "the program ended during the battle"

awk -v hz="$(getconf CLK_TCK)" -v b="$before" -v a="$after" 'BEGIN {
  split(b, x, " "); split(a, y, " ")
  s = (y[1] - x[1]) / 1e9
  for (i = 2; i <= 7; i++) d[i] = y[i] - x[i]
  game = 100 * d[2] / hz / s; gx = 100 * d[3] / hz / s; ref = 100 * d[4] / hz / s; rx = 100 * d[5] / hz / s
  printf "game_cpu_percent=%.2f\ngame_x_cpu_percent=%.2f\nref_cpu_percent=%.2f\nref_x_cpu_percent=%.2f\n", game, gx, ref, rx
  printf "cpu_ratio=%.2f\npair_cpu_ratio=%.2f\n", game / ref, (game + gx) / (ref + rx)
  printf "game_wakeups=%.1f\nref_wakeups=%.1f\nwakeup_ratio=%.2f\n", d[6] / s, d[7] / s, d[6] / d[7]
}'
bash "$here/stamp_figures.sh" "$work/frames.txt" frame
bash "$here/stamp_figures.sh" "$work/ref_frames.txt" ref_frame | grep -e '^ref_frame_rate=' -e '^ref_frame_gap_ms_p99='
