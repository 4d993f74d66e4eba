#!/usr/bin/env bash
# A scale factor of 2 (QT_SCALE_FACTOR) on an 800 x 600 screen, where the selection screen
# would be 1090 x 698 pixels: every screen the player meets is seen whole and every button of
# it takes its click (the help icon, the help screen's Close, Play!, Quit).
# Usage: scale_fit.sh BINARY GAME_DIR ARTIFACT_ROOT
E2E_RESIZABLE=800x600
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/resizable_x_lib.sh"
e2e_begin scale_fit "$@"
E2E_GAME_ENV=(QT_SCALE_FACTOR=2)

# Is window $1 (the "$2"), with its frame, wholly on the screen?
expect_whole() {
    local left right top bottom
    e2e_geometry "$1" || { e2e_fail "the $2 went away"; return 1; }
    read -r left right top bottom < <(e2e_frame_extents "$1")
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    if [ $((WIN_X - left)) -ge 0 ] && [ $((WIN_Y - top)) -ge 0 ] && [ $((WIN_X + WIN_W + right)) -le "$E2E_SCREEN_W" ] &&
        [ $((WIN_Y + WIN_H + bottom)) -le "$E2E_SCREEN_H" ]; then
        e2e_log "ok: the $2 (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y, frame $left $right $top $bottom) is whole on the screen"
    else
        e2e_fail "the $2 (${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y, frame $left $right $top $bottom) reaches off the ${E2E_SCREEN_W}x${E2E_SCREEN_H} screen"
    fi
}

# A click at the point ($2, $3) of the screen's own layout, at the scale window $1 is shown in.
click_scaled() {
    xdotool mousemove --window "$1" "$(awk -v p="$2" -v s="$scale" 'BEGIN{print int(p * s)}')" \
        "$(awk -v p="$3" -v s="$scale" 'BEGIN{print int(p * s)}')" sleep 0.1 click 1
    sleep 0.3
}

for button in play quit; do
    e2e_log "--- the selection screen, then $button"
    e2e_start_game
    sel=$(e2e_wait_window '^Ship Selection Screen$' 15) || e2e_abort "no selection screen: $(e2e_windows)"
    sleep 0.5
    e2e_shot "selection-$button" >/dev/null
    expect_whole "$sel" "selection screen"
    e2e_geometry "$sel"
    scale=$(awk -v w="$WIN_W" 'BEGIN{print w / 545}')
    e2e_log "the selection screen is shown at a scale of $scale"
    if [ "$button" = quit ]; then
        click_scaled "$sel" "${SEL_HELP[@]}"
        help=$(e2e_wait_window '' 5) && [ "$help" != "$sel" ] || help=$(e2e_windows | awk -v s="$sel" '$1 != s {print $1; exit}')
        if [ -n "$help" ]; then
            e2e_shot help >/dev/null
            expect_whole "$help" "help screen"
            click_scaled "$help" "${HELP_CLOSE[@]}"
            e2e_wait_gone "$help" 3 && e2e_log "ok: the help screen's Close took its click" ||
                e2e_fail "the help screen's Close did not close it"
        else
            e2e_fail "the help icon opened no help screen: $(e2e_windows)"
        fi
        click_scaled "$sel" "${SEL_QUIT[@]}"
        e2e_expect_exit 0 5
    else
        click_scaled "$sel" "${SEL_PLAY[@]}"
        battle=$(e2e_wait_window '^Korvane$' 6) && e2e_log "ok: Play! took its click" ||
            e2e_fail "Play! opened no battle screen: $(e2e_windows)"
        sleep 1
        e2e_shot battle >/dev/null
        [ -n "$battle" ] && e2e_wm_close "$battle"
        e2e_expect_exit 0 5
    fi
    e2e_expect_quiet_stderr
done
e2e_finish
