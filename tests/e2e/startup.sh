#!/usr/bin/env bash
# Start-up: the splash screen comes first, without a title bar; about 3.5 s later the ship
# selection screen takes its place; both carry the shuttle icon. Quit then ends the program
# with status 0.
# Usage: startup.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin startup "$@"

e2e_start_game
splash=$(e2e_wait_window '' 8) || e2e_abort "no window appeared within 8 s of start"
appeared=$(date +%s%N)
e2e_geometry "$splash"
# Looked at as it appears: on a busy machine the selection screen may be up by the next look.
at_start=$(e2e_windows)
e2e_log "first window: $(awk -v id="$splash" '$1 == id' <<<"$at_start")"
shot=$(e2e_shot 01-splash)
e2e_check_icon "$splash" "splash screen"

# Still the splash alone a good while later (it stays 3.5 s).
sleep "$(awk -v t0="$appeared" -v now="$(date +%s%N)" 'BEGIN { d = 2 - (now - t0) / 1e9; print (d > 0 ? d : 0) }')"
shown_splash=$(e2e_shown "$splash" && echo yes)
shown_selection=$(e2e_wait_window '^Ship Selection Screen$' 0 >/dev/null && echo yes)
checked_at=$(( ($(date +%s%N) - appeared) / 1000000 ))
if [ "$checked_at" -gt 3200 ]; then
    e2e_log "the machine is too busy to look 2 s after the splash screen appeared (looked after ${checked_at} ms)"
else
    [ -n "$shown_splash" ] && e2e_log "ok: the splash screen is still shown ${checked_at} ms after it appeared" ||
        e2e_fail "the splash screen vanished within ${checked_at} ms of appearing"
    [ -z "$shown_selection" ] || e2e_fail "the selection screen came up within ${checked_at} ms of the splash screen"
fi

[ "$(grep -c . <<<"$at_start")" = 1 ] || e2e_fail "more than the splash screen is shown at start: $at_start"
[ "$WIN_W" = 259 ] && [ "$WIN_H" = 214 ] || e2e_fail "the splash screen's inside is ${WIN_W}x${WIN_H}, expected 259x214"
read -r _ _ top _ <<<"$(e2e_frame_extents "$splash")"
[ "${top:-0}" -le 2 ] || e2e_fail "the splash screen has a title bar (frame top ${top}px)"
name=$(xdotool getwindowname "$splash")
[ "$name" != "Ship Selection Screen" ] || e2e_fail "the first window is already the selection screen"
# Centred by its inside: its left edge at half the screen width minus half its inside width.
[ "$WIN_X" -ge 500 ] && [ "$WIN_X" -le 522 ] && [ "$WIN_Y" -ge 282 ] && [ "$WIN_Y" -le 304 ] ||
    e2e_fail "the splash screen is not centred: its inside starts at ($WIN_X,$WIN_Y), expected about (511,293)"
# The window is painted: its face is mostly light, with some dark text on it.
light=$(e2e_count_light "$shot" "$WIN_X" "$WIN_Y" 259 214)
dark=$(e2e_count_dark "$shot" "$WIN_X" "$WIN_Y" 259 214)
[ "$light" -gt 30000 ] || e2e_fail "the splash screen does not look painted ($light light pixels of 55426)"
[ "$dark" -gt 300 ] || e2e_fail "the splash screen shows no text ($dark dark pixels)"

sel=$(e2e_wait_window '^Ship Selection Screen$' 8 545 349) || e2e_abort "no 545x349 selection screen within 10 s of start: $(e2e_windows)"
shown_after=$(( ($(date +%s%N) - appeared) / 1000000 ))
e2e_log "the selection screen was shown about ${shown_after} ms after the splash screen"
e2e_wait_gone "$splash" 3 || e2e_fail "the splash screen is still shown after the selection screen appeared"
sleep 0.4
shot=$(e2e_shot 02-selection)
[ "$(e2e_windows | wc -l)" = 1 ] || e2e_fail "other windows besides the selection screen: $(e2e_windows)"
e2e_geometry "$sel"
e2e_check_icon "$sel" "selection screen"
read -r _ _ top _ <<<"$(e2e_frame_extents "$sel")"
[ "${top:-0}" -gt 2 ] || e2e_fail "the selection screen shows no title bar for its caption"
# Both players start on the first ship, each with its own side's picture.
e2e_check "player 1's box shows Ship2a.bmp" e2e_selection_shows "$shot" "$sel" 1 "$(e2e_game_file Ship2a.bmp)"
e2e_check "player 2's box shows Ship2b.bmp" e2e_selection_shows "$shot" "$sel" 2 "$(e2e_game_file Ship2b.bmp)"

e2e_click "$sel" "${SEL_QUIT[@]}"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
