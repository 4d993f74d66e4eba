#!/usr/bin/env bash
# Play! clicked twice in quick succession starts one round, on one battle screen.
# Usage: play_twice.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/faults_lib.sh"
e2e_begin play_twice "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
xdotool mousemove --window "$sel" "${SEL_PLAY[@]}" click --repeat 2 --delay 40 1
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen: $(e2e_windows)"
for check in 1 2 3; do
    sleep 0.7
    count=$(e2e_windows | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, "") } $0 == "Korvane"' | wc -l)
    [ "$count" = 1 ] || e2e_fail "$count battle screens are shown"
    e2e_wait_window '^Ship Selection Screen$' 0 >/dev/null && e2e_fail "the selection screen is still shown"
done
e2e_shown "$battle" || e2e_fail "the battle screen went away"
e2e_game_running || e2e_abort "the program ended"
e2e_shot 01-one-round >/dev/null
e2e_wm_close "$battle"
e2e_expect_exit 0 3
e2e_expect_quiet_stderr
e2e_finish
