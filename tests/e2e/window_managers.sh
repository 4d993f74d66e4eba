#!/usr/bin/env bash
# One round under the window manager named by E2E_WM (one of e2e_launch_wm in e2e_lib.sh):
# the splash and help screens without a title bar, the selection screen, Play!, a round that
# ticks (player 1 flown to the left wall) and keeps its size through the window manager's
# un-maximise and resize, and the window system's close that ends the program with status 0.
# Usage: E2E_WM=NAME window_managers.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
# Mutter 49 and later are Wayland compositors only, with no X11 mode to manage an X server's
# windows in (its Wayland session is played by e2e_mutter_close).
if [ "$E2E_WM" = mutter ] && ! mutter --help 2>&1 | grep -q -- '--x11'; then
    echo "this mutter ($(mutter --version 2>/dev/null | head -n1)) has no X11 mode: skipped"
    exit 77
fi
e2e_begin "window_manager_$E2E_WM" "$@"

e2e_start_game
splash=$(e2e_wait_window '' 8 259 214) || e2e_abort "no splash screen: $(e2e_windows)"
sleep 0.5
e2e_shot 01-splash >/dev/null
read -r _ _ top _ <<<"$(e2e_frame_extents "$splash")"
[ "${top:-0}" -le 2 ] || e2e_fail "the splash screen has a title bar (frame top ${top}px)"

sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_shot 02-selection >/dev/null
e2e_log "selection screen: frame $(e2e_frame_extents "$sel"), active window $(e2e_active_window) (the screen is $sel)"
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "the help icon opened no help screen: $(e2e_windows)"
sleep 0.3
e2e_shot 03-help >/dev/null
read -r _ _ top _ <<<"$(e2e_frame_extents "$help")"
[ "${top:-0}" -le 2 ] || e2e_fail "the help screen has a title bar (frame top ${top}px)"
e2e_click "$help" "${HELP_CLOSE[@]}"
e2e_wait_gone "$help" 3 || e2e_fail "Close left the help screen open"

played=$(date +%s%N)
e2e_play "$sel"
e2e_geometry "$battle"
e2e_log "battle screen: ${W}x${H} at ($WIN_X,$WIN_Y), $(e2e_is_maximised "$battle" && echo maximised || echo not maximised)"
[ "$W" -ge 1000 ] && [ "$H" -ge 600 ] ||
    e2e_fail "the battle screen does not fill the screen's available area: ${W}x${H}"
[ $((WIN_X + W)) -le "$E2E_SCREEN_W" ] && [ $((WIN_Y + H)) -le "$E2E_SCREEN_H" ] && [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] ||
    e2e_fail "the battle screen reaches outside the screen: ${W}x${H} at ($WIN_X,$WIN_Y)"

ship1=$(e2e_game_file Ship2a.bmp)
if e2e_fly_to_left_wall "$ship1" fly.png; then
    e2e_log "ok: player 1 flew to the left wall, $(( ($(date +%s%N) - played) / 1000000 )) ms after Play!"
else
    e2e_fail "player 1 never reached the left wall with Z held (last seen at x=${x1:-nowhere}; see $E2E_ART/04-round.png)"
fi
e2e_shot 04-round >/dev/null
e2e_keyup z

# Mid-round the window manager un-maximises the battle screen and resizes it, as its keyboard
# shortcuts would: the screen keeps the size its round started with.
wmctrl -i -r "$battle" -b remove,maximized_vert,maximized_horz
for _ in $(seq 30); do e2e_is_maximised "$battle" || break; sleep 0.1; done
xdotool windowsize "$battle" 700 500
sleep 1  # the window manager's resize, and the game's answer to it
kept=""
for _ in $(seq 30); do
    e2e_geometry "$battle" && [ "$WIN_W" = "$W" ] && [ "$WIN_H" = "$H" ] && kept=yes && break
    sleep 0.1
done
e2e_shot 05-after-resize >/dev/null
if [ -n "$kept" ]; then e2e_log "ok: the battle screen kept its ${W}x${H} through an un-maximise and a resize"; else
    e2e_fail "the battle screen took the window manager's size ${WIN_W:-?}x${WIN_H:-?} mid-round (its round's is ${W}x${H})"; fi

e2e_wm_close "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
