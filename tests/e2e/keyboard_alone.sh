#!/usr/bin/env bash
# The screens between rounds from the keyboard alone: from Play!, where the focus begins, Tab
# reaches the computer icon, which shows the focus and takes Space; three Tabs more reach the
# help icon, whose Space opens the help screen; Escape closes it, and Return does too; then
# Shift+Tab to Quit and Return end the game with status 0. The screenshots of the focus on the
# two icons are kept.
# Usage: keyboard_alone.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/e2e_pad_lib.sh"
e2e_begin keyboard_alone "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_wait_active "$sel" 5 || e2e_abort "the selection screen never became the active window (active: $(e2e_active_window))"
e2e_geometry "$sel"
computer=($((WIN_X + SEL_COMPUTER[0] - 16)) $((WIN_Y + SEL_COMPUTER[1] - 16)))
helpicon=($((WIN_X + SEL_HELP[0] - 16)) $((WIN_Y + SEL_HELP[1] - 16)))
plain=$(e2e_shot 01-selection)

keys() {
    local k
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.08
    done
    sleep 0.3
}

# Play!, then Quit, the help icon, player 1's Previous and Next, player 2's Previous and Next.
keys Tab Tab Tab Tab Tab Tab Tab
shot=$(e2e_shot 02-focus-on-computer-icon)
framed=$(e2e_square_change "$plain" "$shot" "${computer[@]}")
[ "$framed" -gt 0 ] && e2e_log "ok: the computer icon shows the focus ($framed pixels changed)" ||
    e2e_fail "the computer icon shows no focus after seven Tabs (see $shot)"
keys space
chosen=$(e2e_shot 03-computer-by-space)
boxed=$(e2e_square_change "$shot" "$chosen" "${computer[@]}")
[ "$boxed" -gt 0 ] && e2e_log "ok: Space framed the computer icon ($boxed pixels changed)" ||
    e2e_fail "Space on the computer icon changed nothing (see $chosen)"

keys Tab Tab Tab  # Play!, Quit, the help icon
shot=$(e2e_shot 04-focus-on-help-icon)
framed=$(e2e_square_change "$plain" "$shot" "${helpicon[@]}")
[ "$framed" -gt 0 ] && e2e_log "ok: the help icon shows the focus ($framed pixels changed)" ||
    e2e_fail "the help icon shows no focus after three Tabs more (see $shot)"

for closer in Escape Return; do
    keys space
    help=$(e2e_wait_window '' 5 381 374) || e2e_abort "Space on the help icon opened no help screen: $(e2e_windows)"
    e2e_wait_active "$help" 3 || e2e_fail "the help screen does not have the keyboard focus (active: $(e2e_active_window))"
    keys "$closer"
    e2e_wait_gone "$help" 3 && e2e_log "ok: $closer closed the help screen" ||
        e2e_fail "$closer left the help screen open: $(e2e_windows)"
    e2e_wait_active "$sel" 3 || e2e_fail "the selection screen is not active again after $closer (active: $(e2e_active_window))"
done

keys shift+Tab  # back from the help icon to Quit
e2e_shot 05-focus-on-quit >/dev/null
xdotool key Return
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
