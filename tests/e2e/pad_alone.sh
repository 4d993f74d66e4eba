#!/usr/bin/env bash
# A whole game from the sofa, with one game controller and no keyboard or mouse: Y hands
# player 2 to the computer, Back opens the help screen and B closes it, Start plays, the
# round is fought to its end with the pad (to the left wall under player 2, firing all the
# way), then a short press of B does nothing and B held for a second quits, with status 0.
# Usage: pad_alone.sh BINARY GAME_DIR ARTIFACT_ROOT (the program built with scripted_pad.cpp)
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/e2e_pad_lib.sh"
e2e_begin pad_alone "$@"
e2e_pad_plug

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_geometry "$sel"
icon=($((WIN_X + SEL_COMPUTER[0] - 16)) $((WIN_Y + SEL_COMPUTER[1] - 16)))
before=$(e2e_shot 01-selection)

e2e_pad_tap y
after=$(e2e_shot 02-computer-by-y)
changed=$(e2e_square_change "$before" "$after" "${icon[@]}")
[ "$changed" -gt 0 ] && e2e_log "ok: Y framed the computer icon ($changed pixels changed)" ||
    e2e_fail "the computer icon looks the same after Y (see $after)"

e2e_pad_tap back
help=$(e2e_wait_window '' 5 381 374) || e2e_abort "Back opened no help screen: $(e2e_windows)"
e2e_log "ok: Back opened the help screen"
e2e_shot 03-help-by-back >/dev/null
e2e_pad_tap b
e2e_wait_gone "$help" 3 && e2e_log "ok: B closed the help screen" ||
    e2e_fail "the help screen is still open after B: $(e2e_windows)"
e2e_game_running || e2e_abort "the program ended on B on the help screen"
sleep 0.3
back=$(e2e_wait_window '^Ship Selection Screen$' 3 545 349) || e2e_abort "no selection screen after the help screen"
shot=$(e2e_shot 04-back-from-help)
gone=$(e2e_square_change "$before" "$shot" "${icon[@]}")
[ "$gone" -gt 0 ] && e2e_log "ok: back from help, the computer icon is gone: the computer plays player 2" ||
    e2e_fail "the computer icon shows as at the start after coming back from help (see $shot)"

e2e_pad_tap start
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Start opened no battle screen: $(e2e_windows)"
e2e_log "ok: Start opened the battle screen"
sleep 1
e2e_pad down dpleft
e2e_pad axis righttrigger 32767
e2e_shot 05-battle >/dev/null
back=$(e2e_wait_window '^Ship Selection Screen$' 100 545 349) ||
    e2e_abort "the round did not end within 100 s: $(e2e_windows)"
e2e_pad up dpleft
e2e_pad axis righttrigger -32768
e2e_log "ok: the round was played to its end"
sleep 0.5
shot=$(e2e_shot 06-selection-after-round)
# Each side starts the visit on its first ship not lost: the side that lost the round is on its
# second ship, the shuttle.
if e2e_selection_shows "$shot" "$back" 2 "$(e2e_game_file Ship1b.bmp)"; then
    e2e_log "ok: the computer lost its ship"
elif e2e_selection_shows "$shot" "$back" 1 "$(e2e_game_file Ship1a.bmp)"; then
    e2e_log "ok: player 1 lost its ship"
else
    e2e_fail "neither side is on its second ship after the round: no ship was lost (see $shot)"
fi

e2e_pad_tap b 0.3
sleep 1.5
e2e_game_running && e2e_log "ok: a short press of B quits nothing" || e2e_abort "a short press of B ended the program"
e2e_pad down b
sleep 0.6
e2e_game_running && e2e_log "ok: B held for 0.6 s quits nothing yet" || e2e_fail "the program ended before B was held a second"
e2e_expect_exit 0 4
e2e_pad up b
e2e_expect_quiet_stderr
e2e_finish
