#!/usr/bin/env bash
# The window manager goes away while the selection screen is up: Play! still starts a round,
# laid out over the whole screen, that ticks (player 1 flown to the left wall); with nobody to
# send a close, destroying the battle screen ends the program with status 0.
# Usage: window_manager_gone.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin window_manager_gone "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
kill "$E2E_WM_PID"
wait "$E2E_WM_PID" 2>/dev/null
E2E_WM_PID=""
sleep 0.5
e2e_click "$sel" "${SEL_PLAY[@]}"
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen: $(e2e_windows)"
e2e_wait_gone "$sel" 5 || e2e_fail "the selection screen is still shown: the round was never set up"
e2e_geometry "$battle" || e2e_abort "the battle screen went away"
W=$WIN_W
H=$WIN_H
e2e_log "battle screen without a window manager: ${W}x${H} at ($WIN_X,$WIN_Y)"
[ "$W" = "$E2E_SCREEN_W" ] && [ "$H" = "$E2E_SCREEN_H" ] ||
    e2e_fail "the battle screen did not take the whole screen itself: ${W}x${H}"
if e2e_fly_to_left_wall "$(e2e_game_file Ship2a.bmp)" fly.png; then e2e_log "ok: player 1 flew to the left wall"; else
    e2e_fail "player 1 never reached the left wall with Z held (last seen at x=${x1:-nowhere})"; fi
e2e_shot 01-round >/dev/null
e2e_keyup z
xdotool windowclose "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
