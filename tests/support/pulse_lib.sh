# A private sound server with a null sink, for tests and measurements that need a sound
# server they can stop, kill and start again: PulseAudio, or PipeWire with WirePlumber and
# pipewire-pulse where KORVANE_SOUND_SERVER is pipewire. Source it, then:
#   pulse_start DIR     starts a server whose sockets and files live in DIR; exports
#                       PULSE_SERVER (and PIPEWIRE_RUNTIME_DIR for PipeWire's own clients)
#   pulse_record FILE   records the null sink's monitor (mono, 16 bit, 44100 Hz, raw) into FILE
#   pulse_stop_recording, pulse_freeze, pulse_thaw, pulse_kill
# Everything it started goes when the calling script exits (pulse_cleanup, set as an EXIT trap
# by pulse_start unless PULSE_NO_TRAP is set).

PULSE_PID=""
PULSE_RECORD_PID=""
PULSE_DIR=""

PULSE_SOCKET=native
pulse_start() {
    PULSE_DIR=$1
    local script=pulse_server.sh
    if [ "${KORVANE_SOUND_SERVER:-}" = pipewire ]; then
        script=pipewire_server.sh PULSE_SOCKET=pulse/native
        export PIPEWIRE_RUNTIME_DIR=$PULSE_DIR
    fi
    # A group of its own, so that PipeWire's three processes stop and go together.
    setsid bash "$(dirname "${BASH_SOURCE[0]}")/$script" "$PULSE_DIR" &
    PULSE_PID=$!
    export PULSE_SERVER=unix:$PULSE_DIR/$PULSE_SOCKET
    [ -n "${PULSE_NO_TRAP:-}" ] || trap pulse_cleanup EXIT
    local i
    for i in $(seq 100); do
        [ -S "$PULSE_DIR/$PULSE_SOCKET" ] && pactl info >/dev/null 2>&1 && return 0
        kill -0 "$PULSE_PID" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}

pulse_record() {
    # On PipeWire a recording's latency sizes the graph for everyone: it asks for no less
    # than the game's own stream.
    local latency=5
    [ "${KORVANE_SOUND_SERVER:-}" = pipewire ] && latency=20
    parec --device=korvane_null.monitor --raw --format=s16le --rate=44100 --channels=1 \
        --latency-msec=$latency >"$1" 2>/dev/null &
    PULSE_RECORD_PID=$!
}

pulse_stop_recording() {
    [ -n "$PULSE_RECORD_PID" ] || return 0
    kill "$PULSE_RECORD_PID" 2>/dev/null
    wait "$PULSE_RECORD_PID" 2>/dev/null || true
    PULSE_RECORD_PID=""
}

pulse_freeze() { kill -STOP -- "-$PULSE_PID"; }
pulse_thaw() { kill -CONT -- "-$PULSE_PID"; }

pulse_kill() {
    [ -n "$PULSE_PID" ] || return 0
    kill -CONT -- "-$PULSE_PID" 2>/dev/null
    kill -9 -- "-$PULSE_PID" 2>/dev/null
    wait "$PULSE_PID" 2>/dev/null || true
    PULSE_PID=""
    rm -f "$PULSE_DIR/$PULSE_SOCKET" "$PULSE_DIR/pipewire-0"
}

pulse_cleanup() {
    pulse_stop_recording
    pulse_kill
}

# An end-to-end test with a sound server of its own (e2e_lib.sh sourced first): begins the
# test, skips it where there is no PulseAudio, and ends the server with the test.
e2e_begin_with_sound() {
    e2e_begin "$@"
    command -v pulseaudio >/dev/null || { e2e_log "no PulseAudio here: skipped"; exit 77; }
    PULSE_NO_TRAP=1 pulse_start "$E2E_WORK/pulse" || e2e_abort "the sound server did not start"
    trap 'pulse_cleanup; e2e_cleanup' EXIT
}
