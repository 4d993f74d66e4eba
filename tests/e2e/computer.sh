#!/usr/bin/env bash
# Against the computer: the computer icon hands player 2 to the computer, player 1 takes the
# second ship ("The Shuttle", a standard pulse laser) with Next, sits still and holds C. The
# pulse flashes from the ship's nose up to player 2's row for a few ticks of every 30; the
# computer comes across to player 1 and fires; the round ends when one side is destroyed, and
# the selection screen returns with that ship lost and the computer icon gone.
# Usage: computer.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin computer "$@"

shuttle1=$(e2e_game_file Ship1a.bmp)
shuttle1_hit=$(e2e_game_file Sh1a.Bmp)
fighter1=$(e2e_game_file Ship2a.bmp)
fighter2=$(e2e_game_file Ship2b.bmp)
shuttle2=$(e2e_game_file Ship1b.bmp)
every2=("$fighter2" "$(e2e_game_file Sh2b.Bmp)")
for k in 1 2 3 4 5 6; do every2+=("$(e2e_game_file "Ship2b$k.bmp")"); done
for k in 1 2 3 4 5 6 7 8 9 10; do every2+=("$(e2e_game_file "Ex2b$k.bmp")"); done
for f in "$shuttle1" "$shuttle1_hit" "$fighter1" "$shuttle2" "${every2[@]}"; do
    [ -n "$f" ] || e2e_abort "the game folder lacks some ship pictures"
done
read -r w1 h1 < <(e2e_picture_size "$shuttle1")
read -r _ h2 < <(e2e_picture_size "$fighter2")

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_geometry "$sel"
icon=($((WIN_X + SEL_COMPUTER[0] - 16)) $((WIN_Y + SEL_COMPUTER[1] - 16)) 32 32)
before=$(e2e_shot 01-selection)
e2e_click "$sel" "${SEL_COMPUTER[@]}"
e2e_click "$sel" "${SEL_NEXT1[@]}"
sleep 0.4
chosen=$(e2e_shot 02-computer-and-shuttle)
convert "$before" -crop "32x32+${icon[0]}+${icon[1]}" +repage "$E2E_WORK/icon-before.png"
convert "$chosen" -crop "32x32+${icon[0]}+${icon[1]}" +repage "$E2E_WORK/icon-chosen.png"
changed=$(compare -metric AE "$E2E_WORK/icon-before.png" "$E2E_WORK/icon-chosen.png" null: 2>&1 | awk '{print int($1)}')
[ "$changed" -gt 0 ] && e2e_log "ok: the computer icon changed its look on the click ($changed pixels)" ||
    e2e_fail "the computer icon looks the same after the click that hands player 2 to the computer"
e2e_check "player 1's Next shows the second ship (Ship1a.bmp)" e2e_selection_shows "$chosen" "$sel" 1 "$shuttle1"

e2e_play "$sel"
# Laid out at W-51 with the empty sprite's width; a wider picture is pushed back inside the
# right wall on the first tick.
x1=$((W - 51 < W - w1 ? W - 51 : W - w1))
y1=$((H - 170))
placed=""
for _ in $(seq 20); do
    shot=$(e2e_snap "$E2E_WORK/start.png")
    e2e_shows_at "$shot" "$x1" "$y1" "$shuttle1" && { placed=yes; break; }
    sleep 0.2
done
cp "$shot" "$E2E_ART/03-start.png"
[ -n "$placed" ] || e2e_abort "player 1's shuttle is not at ($x1, H-170) (see $E2E_ART/03-start.png)"

# The pulse runs straight up from the middle of player 1's nose to the middle of player 2's
# row: a beam-coloured (red or blue, not cyan like the computer's ultra-pulses) pixel in the
# centre columns on most rows between the ships.
every1=("$shuttle1" "$shuttle1_hit")
for k in 1 2 3 4 5 6; do every1+=("$(e2e_game_file "Ship1a$k.bmp")"); done
span_top=$((93 + h2 + 10))
span_rows=$((y1 - 10 - span_top))
pulse_rows() {  # pulse_rows SCREENSHOT CENTRE_X
    convert "$1" -crop "5x${span_rows}+$(($2 - 2))+${span_top}" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),:]+' 'NR > 1 { r = $4 + 0; g = $5 + 0; b = $6 + 0; if ((r > 150 || b > 150) && g < 100) row[$2] = 1 }
                         END { n = 0; for (y in row) n++; print n }'
}
# Player 1's centre x in a screenshot of the battle (whatever picture the ship shows, in its
# row near the right wall), or nothing.
p1_centre() {
    local a b
    read -r a b < <(e2e_lit_span "$1" $((W - 200)) $((y1 + 5)) 200 $((h1 - 10)) 0.3) || return 1
    [ -n "${b:-}" ] || return 1
    echo $(((a + b + 1) / 2))
}

e2e_keydown c
frames=()
back=""
for i in $(seq 300); do
    frames+=("$(e2e_snap "$E2E_WORK/fight-$i.png")")
    if back=$(e2e_wait_window '^Ship Selection Screen$' 0 545 349); then break; fi
    e2e_game_running || break
done
e2e_keyup c
[ -n "$back" ] || back=$(e2e_wait_window '^Ship Selection Screen$' 5 545 349)

flashes=0
dark=0
for f in "${frames[@]}"; do
    # Only screenshots of the battle with player 1's ship in its row.
    cx=$(p1_centre "$f") || continue
    rows=$(pulse_rows "$f" "$cx")
    if [ "$rows" -ge $((span_rows * 6 / 10)) ]; then
        flashes=$((flashes + 1))
        [ "$flashes" = 1 ] && cp "$f" "$E2E_ART/04-standard-pulse.png"
    else
        dark=$((dark + 1))
    fi
done
e2e_log "the pulse is on in $flashes and off in $dark of the battle's screenshots"
[ "$flashes" -ge 1 ] || e2e_fail "no screenshot shows player 1's standard pulse while C is held (${#frames[@]} screenshots)"
[ "$dark" -ge 1 ] || e2e_fail "player 1's standard pulse shows in every screenshot: it does not flash"

# The computer came across: where player 2's ship was last seen in its row.
x2=""
for ((i = ${#frames[@]} - 1; i >= 0; i--)); do
    if read -r x2 _ < <(e2e_lit_span "${frames[$i]}" 0 98 "$W" $((h2 - 10)) 0.5); then
        cp "${frames[$i]}" "$E2E_ART/05-computer-last-seen.png"
        break
    fi
    x2=""
done
e2e_log "player 2 last seen at x=${x2:-nowhere}"
[ -n "$x2" ] && [ "$x2" -ge $((W / 2)) ] || e2e_fail "the computer did not come across to player 1 at the right (last seen at x=${x2:-nowhere})"

[ -n "$back" ] || e2e_abort "the selection screen did not come back: no side destroyed within the round ($(e2e_windows))"
e2e_log "ok: the selection screen is back"
sleep 0.5
e2e_game_running || e2e_abort "the program ended after the round"
shot=$(e2e_shot 06-selection-after-round)
if e2e_selection_shows "$shot" "$back" 2 "$shuttle2"; then
    e2e_log "ok: the computer lost its ship: player 2 is on the second ship"
    winner=player1
elif e2e_selection_shows "$shot" "$back" 2 "$fighter2"; then
    # Player 1 is on its first ship again; had the shuttle survived, Next would reach it.
    e2e_click "$back" "${SEL_NEXT1[@]}"
    sleep 0.4
    shot=$(e2e_shot 07-player1-next)
    if e2e_selection_shows "$shot" "$back" 1 "$fighter1"; then
        e2e_log "ok: player 1 lost the shuttle: Next stays on the first ship"
        winner=computer
    else
        e2e_fail "neither side lost a ship in the round (player 1's Next still reaches the shuttle; see $shot)"
    fi
else
    e2e_fail "player 2's box shows neither ship after the round (see $shot)"
fi
e2e_log "winner: ${winner:-none}"
# Once the selection screen finds player 2 handed to the computer, the icon is gone for good.
convert "$shot" -crop "32x32+${icon[0]}+${icon[1]}" +repage "$E2E_WORK/icon-after.png"
colours=$(convert "$E2E_WORK/icon-after.png" -unique-colors -format '%w' info:)
gone=$(compare -metric AE -fuzz 4% "$E2E_WORK/icon-before.png" "$E2E_WORK/icon-after.png" null: 2>&1 | awk '{print int($1)}')
# Where the icon was, only the panel's face and the line of its frame remain.
[ "$colours" -le 6 ] && [ "$gone" -ge 256 ] && e2e_log "ok: the computer icon is hidden" ||
    e2e_fail "the computer icon is still shown after the round against the computer ($colours colours in its place, $gone pixels differ from the icon; see $shot)"
e2e_click "$back" "${SEL_QUIT[@]}"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
