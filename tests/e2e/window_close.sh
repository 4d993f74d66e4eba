#!/usr/bin/env bash
# A close request from the window system ends the program with status 0 on the splash and
# selection screens; on the help screen it closes only the help screen.
# Usage: window_close.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin window_close "$@"

# --- on the splash screen ---
e2e_start_game
splash=$(e2e_wait_window '' 8 259 214) || e2e_abort "no splash screen: $(e2e_windows)"
sleep 0.5
e2e_shot 01-splash >/dev/null
e2e_wm_close "$splash"
e2e_expect_exit 0 3
e2e_expect_quiet_stderr

# --- on the help screen, then on the selection screen ---
e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "the help icon opened no help screen: $(e2e_windows)"
sleep 0.3
e2e_shot 02-help >/dev/null
e2e_wm_close "$help"
if e2e_wait_gone "$help" 3; then e2e_log "ok: the window manager's close closed the help screen"; else
    e2e_fail "the window manager's close left the help screen open"; fi
sleep 1
if e2e_game_running; then
    e2e_log "ok: the program goes on after the help screen's close"
else
    e2e_abort "closing the help screen ended the program (status $(cat "$E2E_STATUS_FILE"))"
fi
e2e_shown "$sel" || e2e_fail "the selection screen went away with the help screen"
e2e_shot 03-selection-after-help >/dev/null
# The help screen can be opened again after such a close.
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) && e2e_log "ok: the help screen opens again" ||
    e2e_fail "the help icon does not open the help screen again after its close"

e2e_wm_close "$sel"
e2e_expect_exit 0 3
e2e_expect_quiet_stderr
e2e_finish
