#!/usr/bin/env bash
# Under weston's headless back end, with XWayland (E2E_WESTON=xwayland) and without it
# (E2E_WESTON=wayland): the splash screen shows without a title bar, then the selection screen.
# The screenshots are kept as artefacts.
# Usage: E2E_WESTON=MODE weston.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin "weston_$E2E_WESTON" "$@"

# Waits up to $1 seconds for the light area of the screen to be at least $2 x $3; sets box
# ("width height left top") and shot.
weston_wait_box() {
    local end=$(($(date +%s) + $1)) i=0 w h
    while :; do
        i=$((i + 1))
        shot=$(e2e_weston_shot "wait-$i") && box=$(e2e_light_box "$shot") && read -r w h _ _ <<<"$box" &&
            [ "${w:-0}" -ge "$2" ] && [ "${h:-0}" -ge "$3" ] && return 0
        rm -f "$shot"
        [ "$(date +%s)" -lt "$end" ] && e2e_game_running || return 1
        sleep 0.2
    done
}

e2e_start_game
# The splash screen is the only window: its light area is its inside, 259 x 214 less the dark
# lines of its own border. A title bar would add some 30 rows above it.
weston_wait_box 10 200 150 || e2e_abort "no splash screen on the screen (light area: ${box:-none})"
sleep 0.3
shot=$(e2e_weston_shot 01-splash) && box=$(e2e_light_box "$shot")
read -r w h x y <<<"$box"
e2e_log "splash screen: light area ${w}x${h} at ($x,$y)"
[ "$w" -ge 250 ] && [ "$w" -le 262 ] && [ "$h" -ge 205 ] && [ "$h" -le 217 ] ||
    e2e_fail "the splash screen is not a bare 259x214 window: its light area is ${w}x${h} (see $shot)"

weston_wait_box 10 545 349 || e2e_abort "no selection screen after the splash screen (light area: ${box:-none})"
sleep 0.5
shot=$(e2e_weston_shot 02-selection) && box=$(e2e_light_box "$shot")
e2e_log "selection screen: light area $box"
rm -f "$E2E_ART"/wait-*.png
if [ "$E2E_WESTON" = xwayland ]; then
    # X11 is preferred wherever it is there: the screens are X windows of XWayland.
    DISPLAY=$E2E_DISPLAY e2e_windows | grep -q ' Ship Selection Screen$' &&
        e2e_log "ok: the selection screen is an X window of XWayland" ||
        e2e_fail "the selection screen is no X window on XWayland's display $E2E_DISPLAY: the game took Wayland"
fi
e2e_game_running || e2e_abort "the program ended by itself (status $(cat "$E2E_STATUS_FILE"))"
e2e_expect_quiet_stderr
e2e_finish
