#!/usr/bin/env bash
# Runs one case of sound_test.py in a scratch folder of its own, gone afterwards, with the
# sound server KORVANE_SOUND_SERVER names (pulseaudio, the default, or pipewire).
set -uo pipefail
command -v pulseaudio >/dev/null && command -v parec >/dev/null || { echo "no PulseAudio here: skipped"; exit 77; }
if [ "${KORVANE_SOUND_SERVER:-}" = pipewire ]; then
    for tool in pipewire wireplumber pipewire-pulse dbus-run-session; do
        command -v "$tool" >/dev/null || { echo "no $tool here: skipped"; exit 77; }
    done
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$(dirname "$0")/sound_test.py" "$1" "$2" "$3" "$scratch"
