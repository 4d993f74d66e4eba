#!/usr/bin/env bash
# Runs a command with an audio device: a private PulseAudio server with a null sink, which
# plays into nothing. Exits 77 (skipped) when no such server can be started here.
set -uo pipefail
command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed: skipped."; exit 77; }
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    --load="module-null-sink sink_name=korvane_null" --load="module-native-protocol-unix" \
    --log-target=file:"$runtime/server.log" &
server=$!
stop() { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$runtime"; }
trap stop EXIT
for _ in $(seq 50); do
    [ -S "$runtime/pulse/native" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/pulse/native" ]; then
    echo "No sound server could be started here: skipped."
    exit 77
fi
export PULSE_SERVER=unix:$runtime/pulse/native KORVANE_TEST_AUDIO=1
"$@"
