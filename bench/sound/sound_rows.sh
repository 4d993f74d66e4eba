#!/usr/bin/env bash
# The sound rows of the bench: a key pressed through XTest to the sound heard at a private
# null sink, for the game's sound board and the minimal SDL_mixer program at two buffer sizes,
# on PulseAudio and on PipeWire (through its PulseAudio server, and where SDL is told to use
# its own PipeWire driver), every entry in turn within each run. Prints the summary of
# summarise_sound.py; each run's figures stay in WORK.
# Usage: sound_rows.sh BUILD GAME_FOLDER WORK RUNS
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 game=$2 work=$3 runs=$4
mkdir -p "$work"

# program        prefix             rounds  server      SDL's driver  program's argument
entries="
key_sound        key_sound          2       pulseaudio  -             -
key_sound        pw_key_sound       2       pipewire    -             -
key_sound        pwsdl_key_sound    0       pipewire    pipewire      -
minimal_mixer    mixer_sound        0       pulseaudio  -             1024
minimal_mixer    mixer256_sound     0       pulseaudio  -             256
minimal_mixer    pw_mixer_sound     0       pipewire    -             1024
minimal_mixer    pw_mixer256_sound  0       pipewire    -             256
"

for ((run = 1; run <= runs; run++)); do
  while read -r program prefix rounds server driver argument; do
    [ -n "$program" ] || continue
    echo "  $prefix, run $run of $runs ..." >&2
    (
      export KORVANE_SOUND_SERVER=$server
      [ "$driver" = - ] || export SDL_AUDIODRIVER=$driver
      [ "$argument" = - ] || export PROGRAM_ARGS=$argument
      bash "$here/key_to_sound.sh" "$build/bench/korvane_$program" "$build/bench/korvane_press_keys" \
        "$game" "$prefix" 30 "$rounds" 50 >"$work/sound-$prefix-$run.txt" 2>"$work/sound-$prefix-$run.log"
    ) || echo "  $prefix could not be measured: see $work/sound-$prefix-$run.log" >&2
  done <<<"$entries"
done
python3 "$here/summarise_sound.py" "$work"/sound-*-*.txt
