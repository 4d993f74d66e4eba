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
    if e2e_wait_exit 3; then
        [ "$GAME_STATUS" = 0 ] && e2e_log "ok: Alt+F4 on the $screen screen ended the program with status 0" ||
            e2e_fail "Alt+F4 on the $screen screen ended the program with status $GAME_STATUS"
    else
        e2e_fail "Alt+F4 on the $screen screen left the program running ($(ls /proc/"$GAME_PID"/task 2>/dev/null | wc -l) threads)"
        kill -9 "$GAME_PID" 2>/dev/null
    fi
    e2e_expect_quiet_stderr
done
e2e_finish
