#!/usr/bin/env bash
# Runs a command with an audio device: a private PulseAudio server with a null sink, which
# plays into nothing. A server slow to start (a loaded machine) is waited for as long as it
# runs, up to a minute; exits 77 (skipped) only where PulseAudio is not installed or its
# server cannot run here at all, which CI counts as a failure.
set -uo pipefail
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped."; exit 77; }
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
# Its output goes to its log, not to the test's: nothing of the server outlives the test
# holding the test runner's pipe.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    --load="module-null-sink sink_name=korvane_null" --load="module-native-protocol-unix" \
    --log-target=file:"$runtime/server.log" </dev/null >/dev/null 2>&1 &
server=$!
stop() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"; }
trap stop EXIT
export PULSE_SERVER=unix:$runtime/pulse/native
ready() { [ -S "$runtime/pulse/native" ] && { ! command -v pactl >/dev/null || pactl info >/dev/null 2>&1; }; }
started=$(date +%s)
until ready; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "The sound server ended before it answered: skipped. Its log:"
        cat "$runtime/server.log" 2>/dev/null
        exit 77
    fi
    if [ $(($(date +%s) - started)) -ge 60 ]; then
        echo "The sound server runs but has not answered in 60 s. Its log:"
        cat "$runtime/server.log" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
echo "The sound server answered after $(($(date +%s) - started)) s."
export KORVANE_TEST_AUDIO=1
"$@"
