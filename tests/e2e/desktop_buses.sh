#!/usr/bin/env bash
# The desktop's D-Bus buses as players' desktops have them. A session bus that answers: the
# game is on it, as the desktop's accessibility tools expect. None at all: the game starts,
# and starts no bus of its own. One that has stopped answering (a hung bus takes in a
# connection and never replies): the game starts and plays without it, and the window-system
# close still ends it. A system bus that has stopped answering, beside a session bus that
# answers: the same, and the game is still on the session bus.
# Usage: desktop_buses.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin desktop_buses "$@"
command -v dbus-daemon >/dev/null && command -v dbus-send >/dev/null || { e2e_log "no D-Bus here: skipped"; exit 77; }

BUS_PIDS=()
trap 'for pid in "${BUS_PIDS[@]}"; do kill -CONT "$pid"; kill "$pid"; done 2>/dev/null; e2e_cleanup' EXIT

# A bus of the test's own in the work folder: sets BUS_ADDRESS and BUS_PID. It stands in for
# the system bus too, since libdbus asks the same of both.
bus_start() {
    local lines
    lines=$(dbus-daemon --session --fork --address="unix:path=$E2E_WORK/$1.socket" --print-address=1 --print-pid=1) ||
        e2e_abort "dbus-daemon did not start"
    BUS_ADDRESS=$(grep -v '^[0-9]*$' <<<"$lines" | head -n1)
    BUS_PID=$(grep '^[0-9][0-9]*$' <<<"$lines" | head -n1)
    BUS_PIDS+=("$BUS_PID")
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

e2e_log "--- a bus that answers"
bus_start answering
E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$BUS_ADDRESS")
if start_and_close answering; then
    on_bus=$(connections_of_game "$BUS_ADDRESS")
    [ "$on_bus" -ge 1 ] && e2e_log "ok: the program holds $on_bus connection(s) on the bus" ||
        e2e_fail "the program is not on the session bus that answers"
    close_and_expect_exit
fi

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
session=$BUS_ADDRESS
bus_start system
kill -STOP "$BUS_PID"
E2E_GAME_ENV=(DBUS_SESSION_BUS_ADDRESS="$session" DBUS_SYSTEM_BUS_ADDRESS="$BUS_ADDRESS")
if start_and_close system-stopped; then
    [ "$(connections_of_game "$session")" -ge 1 ] && e2e_log "ok: the program is on the session bus" ||
        e2e_fail "the program is not on the session bus beside the stopped system bus"
    play_and_close
fi
e2e_finish
