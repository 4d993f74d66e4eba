#!/usr/bin/env bash
# The window manager's close of the battle screen while a ship is exploding ends the program
# at once with status 0: the explosion is not played out and the selection screen never
# comes back.
# Usage: close_in_explosion.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin close_in_explosion "$@"

ship1=$(e2e_game_file Ship2a.bmp)
alive2=("$(e2e_game_file Ship2b.bmp)" "$(e2e_game_file Sh2b.Bmp)")
for k in 1 2 3 4 5 6; do alive2+=("$(e2e_game_file "Ship2b$k.bmp")"); done
for f in "$ship1" "${alive2[@]}"; do [ -n "$f" ] || e2e_abort "the game folder lacks some of the first ship's pictures"; done

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_play "$sel"
sleep 0.5

# Player 1 flies under player 2 (resting against the left wall) and fires until player 2's
# place shows none of its living pictures: the destruction has begun.
e2e_fly_to_left_wall "$ship1" flight.png || e2e_abort "player 1 did not reach the left wall (see $(e2e_shot 01-flight))"
e2e_keydown c
exploding=""
for _ in $(seq 100); do
    shot=$(e2e_snap "$E2E_WORK/fight.png")
    if [ -z "$(e2e_which_at "$shot" 10 93 "${alive2[@]}")" ]; then
        exploding=yes
        break
    fi
    e2e_shown "$battle" || break
done
[ -n "$exploding" ] || e2e_abort "player 2's ship was never destroyed (see $(e2e_shot 01-fight))"
e2e_wm_close "$battle"
cp "$shot" "$E2E_ART/01-exploding.png"
e2e_log "sent the close while player 2's ship is exploding"
ended=""
seen_selection=""
for _ in $(seq 40); do
    e2e_game_running || { ended=yes; break; }
    grep -q ' Ship Selection Screen$' <<<"$(e2e_windows)" && seen_selection=yes
    sleep 0.05
done
e2e_keyup c
e2e_keyup z
[ -n "$seen_selection" ] && e2e_fail "the selection screen came back after the close during the explosion"
[ -n "$ended" ] || e2e_fail "the program did not end within 2 s of the close during the explosion: $(e2e_windows)"
e2e_expect_exit 0 3
e2e_expect_quiet_stderr
e2e_finish
