#!/usr/bin/env bash
# Alt+F4 (the window manager's close of the active window) on the battle screen in the middle
# of a round, with both players holding keys, ends the program at once with status 0.
# Usage: close_mid_round.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin close_mid_round "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_PLAY[@]}"
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen: $(e2e_windows)"
e2e_wait_active "$battle" 4 || e2e_abort "the battle screen never became the active window (active: $(e2e_active_window))"
sleep 0.5

# Both players on the move and firing.
e2e_keydown z
e2e_keydown Right
e2e_keydown c
e2e_keydown Up
# The keys reached the round: player 1 (Z) leaves its place at the right towards the left,
# player 2 (Right) its place at the left towards the right. A round lags on a busy machine (it
# runs the ticks that are due, a few at most, and then draws), so the ships are looked for
# until both have gone their way, not once after a fixed time.
ship1=$(e2e_game_file Ship2a.bmp)
ship2=$(e2e_game_file Ship2b.bmp)
e2e_geometry "$battle"
moved=""
for _ in $(seq 20); do
    sleep 0.3
    shot=$(e2e_shot 01-mid-round)
    read -r x1 _ < <(e2e_find_any "$shot" 0 $((WIN_H - 170)) "$WIN_W" 120 "$ship1" "$(e2e_game_file Sh2a.Bmp)") || x1=""
    read -r x2 _ < <(e2e_find_any "$shot" 0 93 "$WIN_W" 120 "$ship2" "$(e2e_game_file Sh2b.Bmp)") || x2=""
    [ -n "$x1" ] && [ -n "$x2" ] && [ "$x1" -lt $((WIN_W - 51 - 100)) ] && [ "$x2" -gt 110 ] && { moved=yes; break; }
    e2e_game_running || break
done
if [ -z "$moved" ]; then
    [ -n "$x1" ] || e2e_fail "player 1's ship is not in its row (see $shot)"
    [ -n "$x2" ] || e2e_fail "player 2's ship is not in its row (see $shot)"
    [ -z "$x1" ] || [ "$x1" -lt $((WIN_W - 51 - 100)) ] || e2e_fail "player 1 did not move left while Z was held (left edge $x1)"
    [ -z "$x2" ] || [ "$x2" -gt 110 ] || e2e_fail "player 2 did not move right while Right was held (left edge $x2)"
fi
e2e_log "mid-round: player 1 at x=${x1:-?}, player 2 at x=${x2:-?}"
e2e_game_running || e2e_abort "the program ended during the round"
xdotool key alt+F4
e2e_expect_exit 0 3
e2e_keyup Up
e2e_keyup c
e2e_keyup Right
e2e_keyup z
e2e_expect_quiet_stderr
e2e_finish
