#!/usr/bin/env bash
# Runs a command under a clock moved half a year ahead by faketime's LD_PRELOAD, as
# reproducibility checks (reprotest's time variation) run the package's build and its tests:
# the game's wake-ups must come on time by whatever clock the process is shown.
# Usage: under_shifted_clock.sh COMMAND...
command -v faketime >/dev/null 2>&1 || { echo "faketime is missing (scripts/setup.sh installs it): skipped"; exit 77; }
exec faketime +186days "$@"
