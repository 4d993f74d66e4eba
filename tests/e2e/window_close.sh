#!/usr/bin/env bash
# A window closed from outside the game ends the program with status 0 on the splash,
# selection and battle screens; on the help screen it closes only the help screen, which opens
# again afterwards. E2E_CLOSE says how the window is closed:
#   close    the window manager's close (a WM_DELETE_WINDOW request, as its title bar's X sends)
#   destroy  another program destroying the window outright (xdotool windowclose)
# Usage: E2E_CLOSE=close|destroy window_close.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
case ${E2E_CLOSE:-} in
    close) close_window() { e2e_wm_close "$1"; } ;;
    destroy) close_window() { xdotool windowclose "$1"; } ;;
    *) echo "E2E_CLOSE must be close or destroy" >&2; exit 2 ;;
esac
e2e_begin "window_$E2E_CLOSE" "$@"

# --- on the splash screen ---
e2e_start_game
splash=$(e2e_wait_window '' 8 259 214) || e2e_abort "no splash screen: $(e2e_windows)"
sleep 0.5
e2e_shot 01-splash >/dev/null
close_window "$splash"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# --- on the help screen, then on the selection screen ---
e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "the help icon opened no help screen: $(e2e_windows)"
sleep 0.3
e2e_shot 02-help >/dev/null
close_window "$help"
if e2e_wait_gone "$help" 3; then e2e_log "ok: the help screen went"; else
    e2e_fail "the help screen stayed open"; fi
sleep 1
if e2e_game_running; then
    e2e_log "ok: the program goes on after the help screen went"
else
    e2e_abort "closing the help screen ended the program (status $(cat "$E2E_STATUS_FILE"))"
fi
e2e_shown "$sel" || e2e_fail "the selection screen went away with the help screen"
e2e_shot 03-selection-after-help >/dev/null
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) && e2e_log "ok: the help screen opens again" ||
    e2e_fail "the help icon does not open the help screen again after it went"
e2e_click "$help" "${HELP_CLOSE[@]}"
close_window "$sel"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# --- on the battle screen, mid-round ---
e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_play "$sel"
sleep 0.5
e2e_game_running || e2e_abort "the program ended before the round"
e2e_shot 04-battle >/dev/null
close_window "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
