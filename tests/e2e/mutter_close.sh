#!/usr/bin/env bash
# On native Wayland under mutter (no X server): Alt+F4, as the player presses it, on the splash
# screen and on the selection screen ends the program with status 0. Mutter alone lists no
# windows to a test, so each close comes when the program's own pace has that screen showing:
# 2 s after the start (the splash shows for 3.5 s) and 6.5 s after it (the selection screen).
# Usage: mutter_close.sh BINARY GAME_DIR ARTIFACT_ROOT (MUTTER_KEYS names the key tool)
E2E_WM=mutter_wayland
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/mutter_wayland_lib.sh"
e2e_begin mutter_close "$@"

for row in "splash 2" "selection 6.5"; do
    read -r screen after <<<"$row"
    e2e_start_game
    sleep "$after"
    e2e_game_running || e2e_abort "the program ended by itself before the $screen screen's close (status $(cat "$E2E_STATUS_FILE"))"
    mutter_keys "${MUTTER_ALT_F4[@]}" || e2e_fail "mutter took no keys"
    e2e_expect_ended_by "Alt+F4 on the $screen screen"
done
e2e_finish
