#!/usr/bin/env bash
# The desktop's D-Bus buses as players' desktops have them. SDL keeps off both buses for good,
# whatever they do, and so does Qt unless a screen reader is on, which the game asks the
# session bus once, aside. A session bus with a screen reader on: Qt alone is on the session
# bus, and the game is among the screen reader's applications on the accessibility bus; with
# none on, the game is on neither. No bus at all: the game starts, and starts no bus of its own. One that has stopped
# answering (a hung bus takes in a connection and never replies), or a system bus that has:
# the game starts and plays without it, and the window-system close still ends it. A bus that
# answers the first connection and no other, session or system: the same.
# Usage: desktop_buses.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin desktop_buses "$@"
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { e2e_log "no D-Bus here: skipped"; exit 77; }

BUS_PIDS=()
trap 'for pid in "${BUS_PIDS[@]}"; do kill -CONT "$pid"; kill "$pid"; done 2>/dev/null; e2e_cleanup' EXIT

# A session bus that starts no service of its own accord: with at-spi2-core installed, the
# usual one would start an accessibility bus for the first question about it.
BUS_CONFIG=$E2E_WORK/bus.conf
cat >"$BUS_CONFIG" <<'EOF'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF

# A bus of the test's own in the work folder: sets BUS_ADDRESS and BUS_PID. It stands in for
# the system bus too, since libdbus asks the same of both.
bus_start() {
    local lines
    lines=$(dbus-daemon --config-file="$BUS_CONFIG" --fork --address="unix:path=$E2E_WORK/$1.socket" --print-address=1 \
        --print-pid=1) ||
        e2e_abort "dbus-daemon did not start"
    BUS_ADDRESS=$(grep -v '^[0-9]*$' <<<"$lines" | head -n1)
    BUS_PID=$(grep '^[0-9][0-9]*$' <<<"$lines" | head -n1)
    BUS_PIDS+=("$BUS_PID")
}

# A bus that answers the first connection made to it and no other: the real bus of
# bus_start behind a relay of the test's own. Sets BUS_ADDRESS to the relay's, BEHIND_ADDRESS
# to the real bus's, and RELAY_LOG to where the relay writes each connection it takes in.
bus_answering_once() {
    bus_start "$1-behind"
    BEHIND_ADDRESS=$BUS_ADDRESS
    local socket="$E2E_WORK/$1.socket"
    RELAY_LOG="$E2E_WORK/$1.connections"
    : >"$RELAY_LOG"
    python3 "$(dirname "$0")/bus_answering_once.py" "$socket" "$BUS_ADDRESS" "$RELAY_LOG" &
    BUS_PIDS+=("$!")
    for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
    [ -S "$socket" ] || e2e_abort "the relay did not start"
    BUS_ADDRESS="unix:path=$socket"
}

# How many connections the program holds on the bus at $1.
connections_of_game() {
    local name pid count=0
    for name in $(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
        grep -o '":[0-9.]*"' | tr -d '"'); do
        pid=$(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | awk '/uint32/ {print $2}')
        [ "$pid" = "$GAME_PID" ] && count=$((count + 1))
    done
    echo "$count"
}

# Starts the program, waits for the selection screen and ends the program with the
# window-system close; $1 names the case.
start_and_close() {
    e2e_start_game
    splash=$(e2e_wait_window '' 8) || { e2e_fail "$1: no window within 8 s of start"; return 1; }
    sel=$(e2e_until_selection) || { e2e_fail "$1: no selection screen: $(e2e_windows)"; return 1; }
    e2e_shot "$1-selection" >/dev/null
}
close_and_expect_exit() {
    e2e_wm_close "$sel"
    e2e_expect_exit 0 5
    e2e_expect_quiet_stderr
}

# The desktop's accessibility bus, as at-spi-bus-launcher gives it, on the session bus at $1:
# sets A11Y_ADDRESS. $2 is on or off: whether a screen reader is on, told as this at-spi2-core
# knows one: its ScreenReaderEnabled set where the bus has that, and from at-spi2-core 2.61
# on, which has only IsEnabled, a screen reader's stand-in listening on the bus.
a11y_start() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || e2e_abort "no at-spi-bus-launcher (at-spi2-core) here"
    mkdir -p "$E2E_WORK/a11y-runtime"
    DBUS_SESSION_BUS_ADDRESS="$1" XDG_RUNTIME_DIR="$E2E_WORK/a11y-runtime" GSETTINGS_BACKEND=memory \
        "$launcher" --launch-immediately >"$E2E_WORK/a11y.log" 2>&1 &
    BUS_PIDS+=("$!")
    A11Y_ADDRESS=""
    for _ in $(seq 50); do
        A11Y_ADDRESS=$(dbus-send --bus="$1" --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            2>/dev/null | awk -F'"' '/string/ {print $2}')
        [ -n "$A11Y_ADDRESS" ] && break
        sleep 0.1
    done
    [ -n "$A11Y_ADDRESS" ] || e2e_abort "the accessibility bus did not start"
    # The registry of accessible applications, started as a desktop starts it before any.
    dbus-send --bus="$A11Y_ADDRESS" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
        org.a11y.atspi.Accessible.GetChildren >/dev/null || e2e_abort "no accessibility registry"
    [ "$2" = on ] && value=true || value=false
    if a11y_status "$1" | grep -q '"ScreenReaderEnabled"'; then
        dbus-send --bus="$1" --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
            string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:$value >/dev/null ||
            e2e_abort "the screen reader could not be set $2"
        return
    fi
    if [ "$2" = on ]; then
        python3 "$(dirname "$0")/screen_reader.py" "$A11Y_ADDRESS" 2>>"$E2E_WORK/a11y.log" &
        BUS_PIDS+=("$!")
    fi
    for _ in $(seq 50); do
        a11y_status "$1" | grep -A1 '"IsEnabled"' | grep -q "boolean $value" && return
        sleep 0.1
    done
    e2e_abort "the accessibility bus does not say IsEnabled $value with the screen reader $2: $(a11y_status "$1" | tr -s ' \n' ' ')"
}

# The accessibility bus's status, as dbus-send prints it, from the session bus at $1.
a11y_status() {
    dbus-send --bus="$1" --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.GetAll \
        string:org.a11y.Status
}

# The names the program holds on the bus at $1.
names_of_game() {
    local name pid
    for name in $(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames |
        grep -o '":[0-9.]*"' | tr -d '"'); do
        pid=$(dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus / \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:"$name" 2>/dev/null | awk '/uint32/ {print $2}')
        [ "$pid" = "$GAME_PID" ] && echo "$name"
    done
}

# Whether the program is among the applications the accessibility registry knows.
registered_for_screen_reader() {
    local children name
    children=$(dbus-send --bus="$A11Y_ADDRESS" --print-reply --dest=org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren | grep -o '":[0-9.]*"' | tr -d '"')
    for name in $(names_of_game "$A11Y_ADDRESS"); do grep -qx "$name" <<<"$children" && return 0; done
    return 1
}

# $1: what the case says; $2 and $3: how many connections the game holds on the session bus
# and on the accessibility bus, against what they should be.
expect_connections() {
    local on_session on_a11y
    on_session=$(connections_of_game "$SESSION")
    on_a11y=$(connections_of_game "$A11Y_ADDRESS")
    [ "$on_session" -eq "$2" ] && [ "$on_a11y" -ge "$3" ] && { [ "$3" -gt 0 ] || [ "$on_a11y" -eq 0 ]; } &&
        e2e_log "ok: $1: $on_session connection(s) on the session bus, $on_a11y on the accessibility bus" ||
        e2e_fail "$1: $on_session connection(s) on the session bus (want $2), $on_a11y on the accessibility bus (want ${3}$([ "$3" -gt 0 ] && echo ' or more'))"
}

for reader in on off; do
    e2e_log "--- a session bus that answers, a screen reader $reader"
    bus_start "answering-$reader"
    SESSION=$BUS_ADDRESS
    a11y_start "$SESSION" "$reader"
    E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$SESSION")
    if start_and_close "answering-$reader"; then
        [ "$reader" = on ] && want=1 || want=0
        expect_connections "screen reader $reader" "$want" "$want"
        if [ "$reader" = on ]; then
            registered_for_screen_reader && e2e_log "ok: the screen reader knows the program" ||
                e2e_fail "the program is not among the screen reader's applications"
        fi
        close_and_expect_exit
    fi
done

e2e_log "--- no bus at all"
E2E_GAME_UNSET=(DBUS_SESSION_BUS_ADDRESS)
E2E_GAME_ENV=(HOME="$E2E_WORK/home-without-bus")
mkdir -p "$E2E_WORK/home-without-bus"
if start_and_close none; then
    # libdbus's own start of a bus leaves its address here, for the display.
    started=$(find "$E2E_WORK/home-without-bus" -path '*/.dbus/session-bus/*' -type f 2>/dev/null | head -n1)
    [ -z "$started" ] && e2e_log "ok: no bus was started for the program" ||
        e2e_fail "a session bus was started for the program: $(cat "$started")"
    close_and_expect_exit
fi
E2E_GAME_UNSET=()

# Plays a little of a round and ends the program with the window-system close.
play_and_close() {
    e2e_play "$sel"
    e2e_hold z 0.5
    e2e_game_running || e2e_fail "the program ended in the round"
    sel=$battle
    close_and_expect_exit
}

e2e_log "--- a session bus that has stopped answering"
bus_start stopped
kill -STOP "$BUS_PID"
E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS")
start_and_close stopped && play_and_close

e2e_log "--- a system bus that has stopped answering, beside a session bus that answers"
bus_start session
SESSION=$BUS_ADDRESS
a11y_start "$SESSION" on
bus_start system
kill -STOP "$BUS_PID"
E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$SESSION" DBUS_SYSTEM_BUS_ADDRESS="$BUS_ADDRESS")
if start_and_close system-stopped; then
    expect_connections "beside the stopped system bus" 1 1
    play_and_close
fi

# One answer is no promise: a bus that answered the first question may not answer the next.
# Without a screen reader (where one is on, Qt's bridge goes to the session bus, as Qt has it).
for bus in session system; do
    e2e_log "--- a $bus bus that answers once and then stops"
    bus_answering_once "$bus-once"
    if [ "$bus" = session ]; then
        E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS")
    else
        bus_start "$bus-once-session"
        E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$E2E_WORK/$bus-once.socket")
    fi
    start_and_close "$bus-once" && play_and_close
    e2e_log "the $bus bus took in: $(tr '\n' ';' <"$RELAY_LOG")"
done

# The same session bus with a screen reader on: the first window still comes, since Qt's
# bridge reaches the session bus through the game's watchdog, which gives up on the bus after
# a second; the round plays. The screen reader does not hear of the game here: Qt learns the
# way to it only from the session bus (given the way itself, Qt 6.4's bridge never announces
# the program), so the test only reports it.
e2e_log "--- a session bus that answers once and then stops, a screen reader on"
bus_answering_once reader-once
SESSION=$BUS_ADDRESS
a11y_start "$BEHIND_ADDRESS" on
E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$SESSION")
e2e_start_game
started=$(date +%s%N)
if splash=$(e2e_wait_window '' 8); then
    e2e_log "ok: the first window came within $(( ($(date +%s%N) - started) / 1000000 )) ms of the start"
else
    e2e_fail "reader-once: no window within 8 s of start"
fi
if [ -n "$splash" ] && sel=$(e2e_until_selection); then
    registered_for_screen_reader && e2e_log "the screen reader knows the program" ||
        e2e_log "the screen reader does not know the program (its way lay through the stopped session bus)"
    play_and_close
fi
e2e_log "the session bus took in: $(tr '\n' ';' <"$RELAY_LOG")"
