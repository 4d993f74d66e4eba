#!/usr/bin/env bash
# The screen changes its size under the running game (RandR, as a player who changes the
# resolution or unplugs a monitor): from 1920 x 1200 to 800 x 600 and up to 1600 x 1200.
# The selection screen comes back onto a screen that shrank from under it; mid-round, the
# battle screen takes the new size, both status panels go to their corners of it, both ships
# stay in view, and the round plays on. Screenshots of each step are kept as artefacts.
# Usage: [E2E_WM=NAME] screen_size.sh BINARY GAME_DIR ARTIFACT_ROOT
E2E_RESIZABLE=1920x1200
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/resizable_x_lib.sh"
e2e_begin "screen_size_$E2E_WM" "$@"

# Is window $1 (the "$2") wholly on the screen?
expect_on_screen() {
    e2e_geometry "$1" || { e2e_fail "the $2 went away"; return; }
    if [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le "$E2E_SCREEN_W" ] &&
        [ $((WIN_Y + WIN_H)) -le "$E2E_SCREEN_H" ]; then
        e2e_log "ok: the $2 (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y) is on the ${E2E_SCREEN_W}x${E2E_SCREEN_H} screen"
    else
        e2e_fail "the $2 (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y) is not wholly on the ${E2E_SCREEN_W}x${E2E_SCREEN_H} screen"
    fi
}

# Checks the battle screen $1 as the screenshot $2 shows it, at the size tag $3: it fills the
# screen, both hull bars show in their corners, and both ships are in their rows.
expect_battle_laid_out() {
    local shot=$2 tag=$3 yellow span
    e2e_geometry "$1" || { e2e_fail "$tag: the battle screen went away"; return; }
    W=$WIN_W H=$WIN_H
    [ "$W" -le "$E2E_SCREEN_W" ] && [ "$H" -le "$E2E_SCREEN_H" ] && [ $((W * 4)) -ge $((E2E_SCREEN_W * 3)) ] &&
        [ $((H * 4)) -ge $((E2E_SCREEN_H * 3)) ] &&
        e2e_log "ok: $tag: the battle screen is ${W}x${H} at ($WIN_X,$WIN_Y)" ||
        e2e_fail "$tag: the battle screen is ${W}x${H} at ($WIN_X,$WIN_Y) on a ${E2E_SCREEN_W}x${E2E_SCREEN_H} screen"
    # The hull boxes: (8, 8) in each panel, player 1's panel in the bottom-left corner and
    # player 2's in the top-right. A full bar is 113 x 17 yellow pixels.
    for panel in "1 $((WIN_X + 18)) $((WIN_Y + H - 75))" "2 $((WIN_X + W - 243)) $((WIN_Y + 18))"; do
        set -- $panel
        yellow=$(e2e_count_pixels "$shot" "$2" "$3" 113 17 'r > 200 && g > 200 && b < 80')
        [ "$yellow" -ge 1000 ] && e2e_log "ok: $tag: player $1's hull bar shows in its corner ($yellow yellow pixels)" ||
            e2e_fail "$tag: player $1's hull bar is not in its corner: $yellow of 1921 pixels yellow (see $shot)"
    done
    # Player 1's ship flies 30 pixels above its panel, player 2's 10 below its own.
    for row in "1 $((WIN_Y + H - 150)) 30" "2 $((WIN_Y + 100)) 30"; do
        set -- $row
        if span=$(e2e_lit_span "$shot" "$WIN_X" "$2" "$W" "$3" 0.3); then
            e2e_log "ok: $tag: player $1's ship is in view at x $span"
        else
            e2e_fail "$tag: player $1's ship is not in its row of the window (see $shot)"
        fi
    done
}

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_geometry "$sel"
e2e_log "selection screen at ($WIN_X,$WIN_Y) on the 1920x1200 screen"
e2e_shot 01-selection-1920x1200 >/dev/null
e2e_screen_size 800x600
sleep 1.5
e2e_shot 02-selection-800x600 >/dev/null
expect_on_screen "$sel" "selection screen, shrunk to 800x600"
e2e_screen_size 1600x1200
sleep 1
e2e_shot 03-selection-1600x1200 >/dev/null
expect_on_screen "$sel" "selection screen, grown to 1600x1200"

e2e_play "$sel"
sleep 1
shot=$(e2e_shot 04-battle-1600x1200)
expect_battle_laid_out "$battle" "$shot" "at 1600x1200"
e2e_screen_size 800x600
sleep 2
shot=$(e2e_shot 05-battle-800x600)
expect_battle_laid_out "$battle" "$shot" "shrunk to 800x600"
# The round plays on in the smaller screen: player 1 flies left, then back to the new right
# wall, and stops there.
e2e_hold z 0.8
e2e_hold x 2
shot=$(e2e_shot 06-battle-800x600-player-1-right)
if read -r _ right < <(e2e_lit_span "$shot" "$WIN_X" $((WIN_Y + H - 150)) "$W" 30 0.3) && [ "$right" -ge $((WIN_X + W - 30)) ] &&
    [ "$right" -lt $((WIN_X + W)) ]; then
    e2e_log "ok: player 1's ship rests against the new right wall (its right edge at $right)"
else
    e2e_fail "player 1's ship is not against the new right wall at $((WIN_X + W)) (its right edge: ${right:-not seen}; see $shot)"
fi
e2e_screen_size 1600x1200
sleep 2
shot=$(e2e_shot 07-battle-1600x1200-again)
expect_battle_laid_out "$battle" "$shot" "grown to 1600x1200"
e2e_game_running || e2e_abort "the program ended (status $(cat "$E2E_STATUS_FILE"))"
e2e_expect_quiet_stderr
e2e_finish
