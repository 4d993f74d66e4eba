#!/usr/bin/env bash
# The help screen opened before the first round stays open, where it was, through three
# rounds; each round ends with a destruction and the selection screen returns. The losses
# alternate, so that the third round can still start: player 2, player 1, player 2.
# Usage: help_through_rounds.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/faults_lib.sh"
e2e_begin help_through_rounds "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 3 381 374) || e2e_abort "the help screen did not open: $(e2e_windows)"
# Out of the way of Play!, which it covers where it was centred.
xdotool windowmove "$help" 0 0
sleep 0.3
e2e_geometry "$help"
placed="$WIN_X $WIN_Y"

round=0
for shooter in 1 2 1; do
    round=$((round + 1))
    faults_play "$sel" || e2e_abort "round $round: Play! gave no active battle screen: $(e2e_windows)"
    faults_fight "$shooter"
    sel=$(faults_round_end 20) || e2e_abort "round $round did not end (see $(e2e_shot "0$round-no-end"))"
    faults_release_keys
    e2e_log "round $round is over"
    e2e_shot "0$round-after-round" >/dev/null
    e2e_shown "$help" || e2e_fail "the help screen is gone after round $round"
    e2e_geometry "$help" && [ "$WIN_X $WIN_Y" = "$placed" ] ||
        e2e_fail "the help screen moved from $placed to $WIN_X $WIN_Y in round $round"
    sleep 0.5
done
e2e_click "$sel" "${SEL_QUIT[@]}"
e2e_expect_exit 0 3
e2e_expect_quiet_stderr
e2e_finish
