#!/usr/bin/env bash
# Another program destroying one of the game's windows (xdotool windowclose) ends the program
# with status 0 on the splash, selection and battle screens, as a close does; on the help
# screen only the help screen goes.
# Usage: window_destroyed.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin window_destroyed "$@"

# --- the splash screen ---
e2e_start_game
splash=$(e2e_wait_window '' 8 259 214) || e2e_abort "no splash screen: $(e2e_windows)"
xdotool windowclose "$splash"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# --- the help screen, then the selection screen ---
e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "the help icon opened no help screen: $(e2e_windows)"
xdotool windowclose "$help"
sleep 1
e2e_game_running || e2e_abort "destroying the help screen ended the program (status $(cat "$E2E_STATUS_FILE"))"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) && e2e_log "ok: the help screen opens again after it was destroyed" ||
    e2e_fail "the help icon does not open the help screen again after it was destroyed"
e2e_click "$help" "${HELP_CLOSE[@]}"
xdotool windowclose "$sel"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# --- the battle screen, mid-round ---
e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_play "$sel"
sleep 0.5
e2e_game_running || e2e_abort "the program ended before the round"
xdotool windowclose "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
