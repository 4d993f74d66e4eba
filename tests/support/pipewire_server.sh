#!/usr/bin/env bash
# Runs a private PipeWire in the foreground: the PipeWire daemon, WirePlumber and
# pipewire-pulse under a session bus of their own, with a null sink named korvane_null as the
# only output. Its runtime, configuration and state folders are DIR's own, so nothing of the
# machine's set-up is loaded and nothing of the player's is touched: PipeWire's socket is at
# DIR/pipewire-0, its PulseAudio server's at DIR/pulse/native.
# Usage: pipewire_server.sh DIR    (ends, with all three, on SIGTERM or SIGKILL to its group)
dir=$1
mkdir -p "$dir/config/pipewire/pipewire.conf.d" "$dir/state" && chmod 700 "$dir"
cat >"$dir/config/pipewire/pipewire.conf.d/korvane.conf" <<'CONF'
context.objects = [
    { factory = adapter
        args = {
            factory.name     = support.null-audio-sink
            node.name        = korvane_null
            node.description = "Korvane null sink"
            media.class      = Audio/Sink
            audio.position   = [ FL FR ]
            object.linger    = true
        }
    }
]
CONF
export XDG_RUNTIME_DIR=$dir XDG_CONFIG_HOME=$dir/config XDG_STATE_HOME=$dir/state HOME=$dir
unset PIPEWIRE_REMOTE PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
exec dbus-run-session -- bash -c '
    pipewire & wireplumber & pipewire-pulse &
    trap "kill \$(jobs -p) 2>/dev/null; exit 0" TERM INT
    wait' </dev/null >"$dir/server.log" 2>&1
