#!/usr/bin/env bash
# Quit clicked as the selection screen appears, while its 50 ms refresh fills the labels:
# the program ends with status 0, without a word. Clicked at once and a few refreshes later.
# Usage: quit_while_refreshing.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/faults_lib.sh"
e2e_begin quit_while_refreshing "$@"

for delay in 0 0.03 0.12; do
    e2e_start_game
    sel=$(e2e_wait_window '^Ship Selection Screen$' 12 545 349) || e2e_abort "no selection screen: $(e2e_windows)"
    sleep "$delay"
    xdotool mousemove --window "$sel" "${SEL_QUIT[@]}" click 1
    e2e_log "Quit clicked ${delay}s after the selection screen appeared"
    e2e_expect_exit 0 3
    e2e_expect_quiet_stderr
done
e2e_finish
