#!/usr/bin/env bash
# Key press to sound onset: a window that sounds "Fire.Wav" on F (the game's sound board, or
# the minimal SDL_mixer program) under Xvfb with openbox, sounding through a private
# PulseAudio null sink, or PipeWire's where KORVANE_SOUND_SERVER is pipewire (SDL_AUDIODRIVER,
# where set, picks SDL's driver for the program; PROGRAM_ARGS are given to the program, and
# PROGRAM_ENV, NAME=VALUE words, to its environment alone).
# Usage: key_to_sound.sh PROGRAM PRESSER GAME_FOLDER PREFIX [PRESSES [ROUNDS [HELD]]]
# (PRESSER is korvane_press_keys) Prints the figures of key_to_sound.py as PREFIX_name=value lines.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") presser=$(realpath "$2") game=$3 prefix=$4
presses=${5:-30} rounds=${6:-0} held=${7:-0}
work=$(mktemp -d)
source "$here/../../tests/support/pulse_lib.sh"
PULSE_NO_TRAP=1
cleanup() {
    set +e
    [ -n "${window_pid:-}" ] && kill "$window_pid" 2>/dev/null
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null
    pulse_cleanup
    rm -rf "$work"
}
trap cleanup EXIT
pulse_start "$work/pulse" || { echo "no sound server could be started" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

mkdir -p "$work/xdg" && chmod 700 "$work/xdg"
(cd "$game" && XDG_RUNTIME_DIR=$work/xdg exec env ${PROGRAM_ENV:-} "$program" ${PROGRAM_ARGS:-} >"$work/window.out" 2>"$work/window.err") &
window_pid=$!
for _ in $(seq 100); do grep -q ready "$work/window.out" 2>/dev/null && break; sleep 0.1; done
window=$(timeout 20 xdotool search --sync --name '^Key to sound$' | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 1
python3 "$here/key_to_sound.py" "$presser" "$window_pid" "$prefix" "$presses" "$rounds" "$held" "$game/Fire.Wav"
# The game's window tells how often the server queue had grown by each play: by the last play
# before the holds, and by the end.
if grep -q '^queue-growths' "$work/window.out"; then
    echo "${prefix}_queue_growths_unheld=$(awk -v k=$((presses + 2 * rounds)) '/^queue-growths/ && ++n == k { print $2 }' "$work/window.out")"
    echo "${prefix}_queue_growths=$(awk '/^queue-growths/ { g = $2 } END { print g }' "$work/window.out")"
fi
# Whatever the sound path said: a sound that is silent must also say nothing.
echo "${prefix}_stderr_lines=$(wc -l <"$work/window.err")"
