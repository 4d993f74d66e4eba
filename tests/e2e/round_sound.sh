#!/usr/bin/env bash
# The sound device rests in the selection screen's quiet but not in a round's: a round quiet
# for longer than the rest still has the game's stream at the sound server, so its first
# missile is heard without the device being opened again.
# Usage: round_sound.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../support/pulse_lib.sh"
e2e_begin_with_sound round_sound "$@"

streams() { pactl list short sink-inputs 2>/dev/null | grep -c . ; }
# Waits up to $2 seconds for the server to hold $1 of the game's streams.
until_streams() {
    local i
    for i in $(seq $(($2 * 10))); do
        [ "$(streams)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
until_streams 1 5 || e2e_fail "the game's sound never reached the server ($(streams) streams)"
until_streams 0 12 || e2e_fail "the device did not rest in the selection screen's quiet ($(streams) streams)"
e2e_log "the device rests on the selection screen"
e2e_play "$sel"
until_streams 1 3 || e2e_fail "the device was not opened for the round ($(streams) streams)"
sleep 7  # longer than the rest's 5 s, not a key pressed
e2e_check "the device stayed open through the round's quiet" [ "$(streams)" = 1 ]
e2e_game_running || e2e_abort "the program ended during the round"
e2e_wm_close "$battle"
e2e_expect_exit 0 1
e2e_expect_quiet_stderr
e2e_finish
