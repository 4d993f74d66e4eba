#!/usr/bin/env bash
# Runs a private PulseAudio server in the foreground, with a null sink named korvane_null
# (44100 Hz) and its socket at DIR/native. Nothing of the machine's own set-up is loaded.
# Usage: pulse_server.sh DIR
dir=$1
mkdir -p "$dir" && chmod 700 "$dir"
export XDG_RUNTIME_DIR=$dir HOME=$dir
exec pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    --load="module-null-sink sink_name=korvane_null rate=44100" \
    --load="module-native-protocol-unix socket=$dir/native" \
    --log-target=file:"$dir/server.log" </dev/null >/dev/null 2>&1
