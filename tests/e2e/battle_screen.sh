#!/usr/bin/env bash
# The help screen opens from the selection screen's help icon and goes with its Close button;
# Play! then opens the battle screen maximised, with both ships in their starting places on
# the star field. Both, as every window of the game, carry the shuttle icon.
# Usage: battle_screen.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin battle_screen "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"

# --- the help screen ---
e2e_click "$sel" "${SEL_HELP[@]}"
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "the help icon opened no 381x374 help screen: $(e2e_windows)"
sleep 0.3
shot=$(e2e_shot 01-help)
e2e_check_icon "$help" "help screen"
e2e_geometry "$help"
read -r _ _ top _ <<<"$(e2e_frame_extents "$help")"
[ "${top:-0}" -le 2 ] || e2e_fail "the help screen has a title bar (frame top ${top}px)"
# Exactly centred by its outer size.
[ "$WIN_X" -ge 440 ] && [ "$WIN_X" -le 460 ] && [ "$WIN_Y" -ge 203 ] && [ "$WIN_Y" -le 223 ] ||
    e2e_fail "the help screen is not centred: its inside starts at ($WIN_X,$WIN_Y), expected about (450,213)"
blue=$(e2e_count_pixels "$shot" "$WIN_X" "$WIN_Y" 381 40 'b > 200 && r < 60 && g < 60')
[ "$blue" -gt 40 ] || e2e_fail "the help screen's title is not blue text ($blue blue pixels in its top 40 rows)"
dark=$(e2e_count_dark "$shot" "$WIN_X" $((WIN_Y + 40)) 381 290)
[ "$dark" -gt 1500 ] || e2e_fail "the help screen shows little text ($dark dark pixels)"
e2e_shown "$sel" || e2e_fail "the selection screen went away while the help screen is open"
# A second click on the icon brings the same help screen to the front; no second one.
e2e_click "$sel" "${SEL_HELP[@]}"
sleep 0.5
helps=$(e2e_windows | awk '$2 == 381 && $3 == 374' | wc -l)
[ "$helps" = 1 ] || e2e_fail "$helps help screens after a second click on the help icon"
e2e_click "$help" "${HELP_CLOSE[@]}"
if e2e_wait_gone "$help" 3; then e2e_log "ok: Close closed the help screen"; else e2e_fail "Close left the help screen open"; fi
e2e_shown "$sel" || e2e_fail "closing the help screen also closed the selection screen"
e2e_game_running || e2e_abort "closing the help screen ended the program"
e2e_shot 02-selection-after-help >/dev/null

# --- the battle screen ---
e2e_click "$sel" "${SEL_PLAY[@]}"
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen: $(e2e_windows)"
for _ in $(seq 30); do e2e_is_maximised "$battle" && break; sleep 0.1; done
e2e_check "the battle screen is maximised" e2e_is_maximised "$battle"
e2e_check_icon "$battle" "battle screen"
e2e_wait_gone "$sel" 3 || e2e_fail "the selection screen is still shown during the round"
e2e_geometry "$battle"
e2e_log "battle screen: ${WIN_W}x${WIN_H} at ($WIN_X,$WIN_Y)"
[ "$WIN_W" = 1280 ] && [ "$WIN_H" = 800 ] && [ "$WIN_X" = 0 ] && [ "$WIN_Y" = 0 ] ||
    e2e_fail "the battle screen does not fill the 1280x800 screen without a title bar (inside ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y)"
if e2e_wait_active "$battle" 3; then e2e_log "ok: the battle screen has the keyboard focus"; else
    e2e_fail "the battle screen is not the active window (active: $(e2e_active_window))"; fi

W=$WIN_W
H=$WIN_H
ship1=$(e2e_game_file Ship2a.bmp)
ship2=$(e2e_game_file Ship2b.bmp)
read -r w1 h1 < <(e2e_picture_size "$ship1")
read -r w2 h2 < <(e2e_picture_size "$ship2")
# The round is laid out once the window is maximised: poll until both ships are in place.
# Player 1 is laid out at W-51 with the empty sprite's width; a wider picture is pushed back
# inside the right wall on the first tick.
x1=$((W - 51 < W - w1 ? W - 51 : W - w1))
placed=""
for _ in $(seq 20); do
    shot=$(e2e_snap "$E2E_WORK/battle.png")
    if e2e_shows_at "$shot" "$x1" $((H - 170)) "$ship1" && e2e_shows_at "$shot" 10 93 "$ship2"; then
        placed=yes
        break
    fi
    sleep 0.2
done
shot=$(e2e_shot 03-battle-start)
if [ -n "$placed" ]; then
    e2e_log "ok: player 1's Ship2a.bmp at ($x1, H-170) and player 2's Ship2b.bmp at (10, 93)"
else
    e2e_fail "the ships are not in their starting places: player 1's picture at ($x1,H-170) differs in $(e2e_diff_at "$shot" "$x1" $((H - 170)) "$ship1") of $((w1 * h1)) pixels, player 2's at (10,93) in $(e2e_diff_at "$shot" 10 93 "$ship2") of $((w2 * h2)) (see $shot)"
fi
lit1=$(e2e_count_lit "$shot" "$x1" $((H - 170)) 41 57)
lit2=$(e2e_count_lit "$shot" 10 93 41 57)
[ "$lit1" -gt 300 ] || e2e_fail "hardly any ship pixels around player 1's place (W-51,H-170): $lit1"
[ "$lit2" -gt 300 ] || e2e_fail "hardly any ship pixels around player 2's place (10,93): $lit2"

# The status panels: player 1's bottom left, player 2's top right, 241x73 each, with the full
# yellow hull bar and cyan shield bar.
yellow='r > 200 && g > 200 && b < 80'
cyan='r < 80 && g > 200 && b > 200'
[ "$(e2e_count_pixels "$shot" 10 $((H - 83)) 241 73 "$yellow")" -gt 800 ] || e2e_fail "no hull bar in player 1's panel at (10,H-83)"
[ "$(e2e_count_pixels "$shot" 10 $((H - 83)) 241 73 "$cyan")" -gt 800 ] || e2e_fail "no shield bar in player 1's panel at (10,H-83)"
[ "$(e2e_count_pixels "$shot" $((W - 251)) 10 241 73 "$yellow")" -gt 800 ] || e2e_fail "no hull bar in player 2's panel at (W-251,10)"
[ "$(e2e_count_pixels "$shot" $((W - 251)) 10 241 73 "$cyan")" -gt 800 ] || e2e_fail "no shield bar in player 2's panel at (W-251,10)"

# The star field: white stars spread over its 839x600 pixels at the top left, black beyond it.
stars=$(e2e_count_white "$shot" 80 160 759 440)
beyond=$(e2e_count_lit "$shot" 850 160 350 440)
e2e_log "star field: $stars white pixels in (80..839, 160..600); $beyond lit pixels beyond it"
[ "$stars" -ge 60 ] || e2e_fail "no star field: only $stars white pixels in the part of it clear of ships and panels (see $shot)"
[ "$stars" -le 3000 ] || e2e_fail "the star field is not black space: $stars white pixels"
[ "$beyond" = 0 ] || e2e_fail "the space beyond the star field is not black: $beyond lit pixels in (850..1200, 160..600)"

# The round runs until a ship is lost; the window system's close ends it at once.
e2e_wm_close "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
