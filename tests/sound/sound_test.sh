#!/usr/bin/env bash
# Runs one case of sound_test.py in a scratch folder of its own, gone afterwards.
set -uo pipefail
command -v pulseaudio >/dev/null && command -v parec >/dev/null || { echo "no PulseAudio here: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 "$(dirname "$0")/sound_test.py" "$1" "$2" "$3" "$scratch"
