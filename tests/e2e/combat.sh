#!/usr/bin/env bash
# A round between two people, both on the first ship (ultra-pulse lasers): player 1 holds Z
# until the ship rests against the left wall under player 2, fires a short burst with C (player
# 2's shield takes the first hit, the hull the next), waits for the flash to end (player 2 shows
# a damage frame), then holds C until player 2's ship explodes. The selection screen comes
# back with player 2 on the ship left to it, the second one. A second round takes that one
# too: player 2 is crossed out, Play! starts nothing more, and Quit ends the program.
# Usage: combat.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin combat "$@"

ship1=$(e2e_game_file Ship2a.bmp)
ship2=$(e2e_game_file Ship2b.bmp)
hit2=$(e2e_game_file Sh2b.Bmp)
damage2=()
for k in 1 2 3 4 5 6; do damage2+=("$(e2e_game_file "Ship2b$k.bmp")"); done
explosion2=()
for k in 1 2 3 4 5 6 7 8 9 10; do explosion2+=("$(e2e_game_file "Ex2b$k.bmp")"); done
for f in "$ship1" "$ship2" "$hit2" "${damage2[@]}" "${explosion2[@]}"; do
    [ -n "$f" ] || e2e_abort "the game folder lacks some of the first ship's pictures"
done
every2=("$ship2" "$hit2" "${damage2[@]}" "${explosion2[@]}")
read -r w1 h1 < <(e2e_picture_size "$ship1")

# Which of player 2's pictures (all of them, or those given after $1) shows at player 2's
# place (10, 93) in screenshot $1: a file name or nothing.
p2_shows() {
    local img=$1
    shift
    if [ $# -eq 0 ]; then set -- "${every2[@]}"; fi
    e2e_which_at "$img" 10 93 "$@"
}

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
shot=$(e2e_shot 01-selection)
e2e_check "player 1 starts on Ship2a.bmp" e2e_selection_shows "$shot" "$sel" 1 "$ship1"
e2e_check "player 2 starts on Ship2b.bmp" e2e_selection_shows "$shot" "$sel" 2 "$ship2"

e2e_play "$sel"
started=""
for _ in $(seq 20); do
    shot=$(e2e_snap "$E2E_WORK/start.png")
    [ "$(p2_shows "$shot")" = "$(basename "$ship2")" ] && { started=yes; break; }
    sleep 0.2
done
[ -n "$started" ] || e2e_abort "player 2's ship never showed at (10, 93) (see $(e2e_shot 02-start))"
e2e_shot 02-start >/dev/null

# --- player 1 flies left until it rests against the wall, under player 2 ---
reached=yes
e2e_fly_to_left_wall "$ship1" flight.png || reached=""
cp "$shot" "$E2E_ART/03-at-the-wall.png"
[ -n "$reached" ] || e2e_abort "player 1 did not reach the left wall with Z held (left edge ${x1:-not found}; see $E2E_ART/03-at-the-wall.png)"
e2e_log "ok: player 1 rests against the left wall (left edge $x1), centre x $((x1 + w1 / 2))"
sleep 0.3

# --- a short burst: a shield hit, then hull hits ---
e2e_keydown c
sleep 0.25
e2e_keyup c
burst=()
for i in $(seq 9); do burst+=("$(e2e_snap "$E2E_WORK/burst-$i.png")"); done
sleep 1.2
damaged=$(e2e_snap "$E2E_WORK/damaged.png")
seen_hit=""
for f in "${burst[@]}"; do
    what=$(p2_shows "$f" "$ship2" "$hit2" "${damage2[@]}")
    e2e_log "burst $(basename "$f"): player 2 shows ${what:-something else}"
    if [ "$what" = "$(basename "$hit2")" ] && [ -z "$seen_hit" ]; then
        seen_hit=$f
        cp "$f" "$E2E_ART/04-hit.png"
    fi
done
[ -n "$seen_hit" ] && e2e_log "ok: player 2 showed its shield-hit picture after the burst" ||
    e2e_fail "player 2 never showed its shield-hit picture $(basename "$hit2") after a burst from below (see $E2E_ART/burst-*.png)"
[ -n "$seen_hit" ] || cp "${burst[@]}" "$E2E_ART"/
cp "$damaged" "$E2E_ART/05-damaged.png"
what=$(p2_shows "$damaged")
case " $(for f in "${damage2[@]}"; do basename "$f"; done | tr '\n' ' ')" in
    *" ${what:-none} "*) e2e_log "ok: once the flash was over player 2 shows the damage frame $what" ;;
    *) e2e_fail "after the burst and the flash player 2 should show one of its damage frames; it shows ${what:-none of its pictures} (see $E2E_ART/05-damaged.png)" ;;
esac

# --- fire until player 2's ship explodes and the selection screen returns ---
e2e_keydown c
frames=()
back=""
for i in $(seq 150); do
    frames+=("$(e2e_snap "$E2E_WORK/fight-$i.png")")
    if back=$(e2e_wait_window '^Ship Selection Screen$' 0 545 349); then break; fi
    e2e_game_running || break
done
e2e_keyup c
e2e_keyup z
[ -n "$back" ] || back=$(e2e_wait_window '^Ship Selection Screen$' 8 545 349)
explosion=""
shown=()
for f in "${frames[@]}"; do
    what=$(p2_shows "$f")
    shown+=("${what:--}")
    case "$what" in
        Ex*)
            explosion=$f
            cp "$f" "$E2E_ART/06-explosion.png"
            break
            ;;
    esac
done
e2e_log "player 2's place through the fight, up to the first explosion frame: ${shown[*]}"
[ -n "$explosion" ] && e2e_log "ok: player 2's ship exploded" ||
    e2e_fail "no screenshot shows player 2's explosion frames (${#frames[@]} screenshots)"
cp "${frames[-1]}" "$E2E_ART/07-last-of-the-round.png" 2>/dev/null

[ -n "$back" ] || e2e_abort "the selection screen did not come back after the round: $(e2e_windows)"
e2e_log "ok: the selection screen is back"
e2e_wait_gone "$battle" 3 || e2e_fail "the battle screen is still shown after the round"
sleep 0.5
e2e_game_running || e2e_abort "the program ended after the round"
shot=$(e2e_shot 08-selection-after-round)
ship2_second=$(e2e_game_file Ship1b.bmp)
e2e_check "player 1 keeps the first ship (Ship2a.bmp)" e2e_selection_shows "$shot" "$back" 1 "$ship1"
e2e_check "player 2 is on the second ship (Ship1b.bmp)" e2e_selection_shows "$shot" "$back" 2 "$ship2_second"
# The first ship is lost to player 2: Next finds no other ship.
e2e_click "$back" "${SEL_NEXT2[@]}"
sleep 0.4
shot=$(e2e_shot 09-player2-next)
e2e_check "player 2's Next stays on Ship1b.bmp" e2e_selection_shows "$shot" "$back" 2 "$ship2_second"

# --- the second round: player 2's last ship goes the same way, and the game is over ---
e2e_click "$back" "${SEL_PLAY[@]}"
battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen for the second round: $(e2e_windows)"
e2e_wait_active "$battle" 4 || e2e_abort "the second round's battle screen never became the active window"
started=""
for _ in $(seq 25); do
    shot=$(e2e_snap "$E2E_WORK/start2.png")
    e2e_shows_at "$shot" 10 93 "$ship2_second" && { started=yes; break; }
    sleep 0.2
done
[ -n "$started" ] || e2e_abort "player 2's second ship never showed at (10, 93) (see $(e2e_shot 10-second-round-start))"
e2e_shot 10-second-round-start >/dev/null
e2e_fly_to_left_wall "$ship1" flight2.png || e2e_abort "player 1 did not reach the left wall in the second round (see $(e2e_shot 11-second-round-flight))"
e2e_keydown c
over=$(e2e_wait_window '^Ship Selection Screen$' 30 545 349)
e2e_keyup c
e2e_keyup z
[ -n "$over" ] || e2e_abort "the second round did not end within 30 s of firing (see $(e2e_shot 11-second-round-end))"
sleep 0.6
shot=$(e2e_shot 12-game-over)
e2e_geometry "$over"
# Player 2 has no ship left: its box is crossed out in red, corner to corner; player 1's not.
red='r > 180 && g < 80 && b < 80'
corner_red() {  # corner_red PLAYER: red pixels in the four corners of the player's box
    local box n=0 cx cy
    if [ "$1" = 1 ]; then box=("${SEL_BOX1[@]}"); else box=("${SEL_BOX2[@]}"); fi
    for cx in $((WIN_X + box[0] + 2)) $((WIN_X + box[0] + box[2] - 12)); do
        for cy in $((WIN_Y + box[1] + 2)) $((WIN_Y + box[1] + box[3] - 12)); do
            n=$((n + $(e2e_count_pixels "$shot" "$cx" "$cy" 10 10 "$red")))
        done
    done
    echo "$n"
}
red2=$(corner_red 2)
red1=$(corner_red 1)
e2e_log "red pixels in the corners of the boxes: player 1 $red1, player 2 $red2"
[ "$red2" -ge 20 ] || e2e_fail "player 2 has lost both ships but its box is not crossed out (see $shot)"
[ "$red1" -lt 5 ] || e2e_fail "player 1 still has its ship but its box is crossed out (see $shot)"
# No further round can start.
e2e_click "$over" "${SEL_PLAY[@]}"
if e2e_wait_window '^Korvane$' 2 >/dev/null; then
    e2e_fail "Play! started a round although player 2 has no ship left"
else
    e2e_log "ok: Play! starts no round once the game is over"
fi
e2e_shown "$over" || e2e_fail "the selection screen went away after Play! at the end of the game"
e2e_click "$over" "${SEL_QUIT[@]}"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
