#!/usr/bin/env bash
# Runs sound_distances.py with a Python that has numpy (the set-up script installs Debian's).
# Usage: sound_distances.sh GAME_FOLDER
for python in python3 /usr/bin/python3; do
    if "$python" -c 'import numpy' 2>/dev/null; then
        exec "$python" "$(dirname "$0")/sound_distances.py" "$@"
    fi
done
echo "no Python with numpy here (scripts/setup.sh installs python3-numpy): skipped"
exit 77
