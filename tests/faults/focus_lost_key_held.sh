#!/usr/bin/env bash
# Focus taken away from the battle screen while a movement key is held: the key no longer
# counts. Player 1 holds Z and flies left at full speed; another program's window takes the
# focus, the finger stays on Z. At the left wall the ship bounces back at half speed and,
# with no key pushing it, coasts back across the screen; had Z still counted, it would keep
# pressing against the wall.
# Usage: focus_lost_key_held.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/faults_lib.sh"
e2e_begin focus_lost_key_held "$@"
command -v xmessage >/dev/null || e2e_abort "xmessage (x11-utils) is missing"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
# The other program is there before the round, so that taking the focus is quick.
xmessage -geometry 220x40+0+0 "Another program" &
other=$!
trap 'kill "$other" 2>/dev/null; e2e_cleanup' EXIT
elsewhere=""
for _ in $(seq 50); do
    elsewhere=$(xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null | head -n1)
    [ -n "$elsewhere" ] && break
    sleep 0.1
done
[ -n "$elsewhere" ] || e2e_abort "the other program's window never showed"
faults_play "$sel" || e2e_abort "Play! gave no active battle screen: $(e2e_windows)"
ship1=$(e2e_game_file Ship2a.bmp)

e2e_keydown z
sleep 0.5
xdotool windowactivate "$elsewhere" 2>/dev/null
# Well before the ship reaches the wall, about 2.6 s after Z went down.
e2e_wait_active "$elsewhere" 1 || e2e_abort "the other program did not take the focus at once"
e2e_log "the focus went to another program while Z is held"

# About 2.3 s more to the wall at 8 pixels a tick, then back at 4 pixels a tick.
sleep 5
shot=$(e2e_shot 01-after-the-bounce)
if read -r x1 _ < <(e2e_find "$shot" "$BATTLE_X" $((BATTLE_Y + BATTLE_H - 170)) "$BATTLE_W" 120 "$ship1"); then
    x1=$((x1 - BATTLE_X))
    e2e_log "player 1's ship is at x=$x1"
    [ "$x1" -gt 150 ] || e2e_fail "player 1 still presses against the left wall (x=$x1): Z counts as held without the focus"
else
    e2e_fail "player 1's ship is not in its row (see $shot)"
fi
e2e_keyup z
e2e_game_running || e2e_fail "the program ended"
e2e_expect_quiet_stderr
e2e_finish
