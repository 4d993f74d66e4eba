#!/usr/bin/env bash
# On native Wayland (kwin_wayland's virtual back end, no X server): the compositor's close of
# the splash, selection or battle screen ends the program with status 0, as it does on X11.
# Qt hands a compositor's close in differently from an X window manager's, and a game that
# told them apart by that was left running with no window.
# Usage: wayland_close.sh BINARY GAME_DIR ARTIFACT_ROOT (KWIN_FAKE_INPUT names the input tool)
E2E_WM=kwin_wayland
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/kwin_wayland_lib.sh"
e2e_begin wayland_close "$@"

# Closes the window with caption $2 (the "$1") and expects the program to end, with status 0,
# within 3 s, saying nothing.
close_and_expect_end() {
    kwin_close "$2" || e2e_fail "kwin did not run the close of the $1"
    e2e_expect_ended_by "closing the $1" kwin_windows
}

e2e_start_game
kwin_wait_window '' 8 259 214 || e2e_abort "no splash screen: $(kwin_windows | tr '\n' ';')"
# With no title of its own, the splash screen goes by the program's name.
close_and_expect_end "splash screen" "korvane"

e2e_start_game
kwin_wait_window '^Ship Selection Screen$' 12 545 349 || e2e_abort "no selection screen: $(kwin_windows | tr '\n' ';')"
sleep 0.5
close_and_expect_end "selection screen" "Ship Selection Screen"

e2e_start_game
kwin_wait_window '^Ship Selection Screen$' 12 545 349 || e2e_abort "no selection screen: $(kwin_windows | tr '\n' ';')"
sleep 0.5
# Return on Play!, where the focus begins, as a player at the keyboard starts a round. Not a
# click: KWin 6 with no window decoration installed has Qt draw the title bar, and Qt 6.8 fits
# it inside the size kwin already gave the window: the selection screen's inside comes out
# 539 x 316, and of Play! (rows 312 to 336) only the top 4 rows are left to click.
kwin_key "$KWIN_KEY_ENTER" || e2e_abort "kwin took no fake input"
kwin_wait_window '^Korvane$' 6 || e2e_abort "Play! opened no battle screen: $(kwin_windows | tr '\n' ';')"
e2e_log "battle screen: ${KW_W}x${KW_H} at ($KW_X,$KW_Y)"
sleep 1
e2e_game_running || e2e_abort "the program ended before the round"
close_and_expect_end "battle screen" "Korvane"
e2e_finish
