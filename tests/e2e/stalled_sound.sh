#!/usr/bin/env bash
# The sound server stops answering mid-round (as a hung server or a dropped headset does):
# a missile launched then still flies, the ship still moves, and the window manager's close
# ends the program within a second, without a word.
# Usage: stalled_sound.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/../support/pulse_lib.sh"
e2e_begin_with_sound stalled_sound "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_play "$sel"
sleep 0.5
pulse_freeze
e2e_log "sound server stopped"
e2e_keydown f  # player 1's missile, and its launch sound, into the stopped server
sleep 0.3
e2e_keyup f
e2e_fly_to_left_wall "$(e2e_game_file Ship2a.bmp)" wall.png ||
    e2e_fail "player 1 did not reach the wall with the sound server stopped (left edge ${x1:-not found})"
cp "$shot" "$E2E_ART/01-at-the-wall-server-stopped.png"
e2e_keyup z
e2e_game_running || e2e_abort "the program ended during the round"
e2e_wm_close "$battle"
e2e_expect_exit 0 1
pulse_thaw
e2e_expect_quiet_stderr
e2e_finish
