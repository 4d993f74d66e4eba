#!/usr/bin/env bash
# A ship picture that Play! needs is missing from the game folder (player 1's seventh
# explosion frame of the first ship, Ex2a7.bmp), or cut short (player 2's shield-hit picture,
# Sh2b.Bmp): Play! ends the program with status 1, after a message box and one line on
# standard error that names the file; the battle screen is never shown.
# Usage: missing_picture.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin missing_picture "$@"

# play_with_broken_picture TAG FILE COMMAND...: COMMAND breaks FILE in the scratch folder.
play_with_broken_picture() {
    local tag=$1 file=$2 sel box shot dark
    shift 2
    e2e_log "--- $tag: $file"
    e2e_start_game "$@"
    sel=$(e2e_until_selection) || { e2e_fail "$tag: no selection screen: $(e2e_windows)"; return; }
    e2e_shot "$tag-01-selection" >/dev/null
    e2e_expect_quiet_stderr

    e2e_click "$sel" "${SEL_PLAY[@]}"
    box=""
    for _ in $(seq 60); do
        box=$(e2e_windows | awk -v sel="$sel" '$1 != sel && $2 < 1000 {print $1; exit}')
        [ -n "$box" ] && break
        e2e_game_running || break
        sleep 0.1
    done
    sleep 0.5
    shot=$(e2e_shot "$tag-02-message-box")
    e2e_log "windows after Play!: $(e2e_windows | tr '\n' ';')"
    if e2e_windows | awk '$2 >= 1000 {found=1} END {exit !found}'; then
        e2e_fail "$tag: the battle screen was shown although $file is broken (see $shot)"
    fi

    if [ -z "$box" ]; then
        e2e_fail "$tag: no message box appeared after Play! (see $shot)"
    else
        e2e_geometry "$box"
        e2e_log "message box: ${WIN_W}x${WIN_H} \"$(xdotool getwindowname "$box")\""
        dark=$(e2e_count_dark "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H")
        [ "$dark" -gt 200 ] || e2e_fail "$tag: the message box shows no text (see $shot)"
        # The report is on standard error before the player answers the box.
        if [ "$(grep -c . "$E2E_STDERR")" = 1 ] && grep -qi "$file" "$E2E_STDERR"; then
            e2e_log "ok: standard error: $(cat "$E2E_STDERR")"
        else
            e2e_fail "$tag: standard error should be one line naming $file; it is: $(head -c 600 "$E2E_STDERR")"
        fi
        e2e_game_running || e2e_fail "$tag: the program ended before the message box was answered"
        # Answer the box with Return, as a player would; it must hold the focus.
        e2e_wait_active "$box" 3 || e2e_fail "$tag: the message box does not have the keyboard focus (active: $(e2e_active_window))"
        xdotool key Return
    fi
    e2e_expect_exit 1 5
    if [ "$(grep -c . "$E2E_STDERR")" = 1 ] && grep -qi "$file" "$E2E_STDERR"; then
        e2e_log "ok: at the end, one line on standard error, naming $file"
    else
        e2e_fail "$tag: at the end standard error should be one line naming $file; it is: $(head -c 600 "$E2E_STDERR")"
    fi
}

missing=$(basename "$(e2e_game_file Ex2a7.bmp)") || e2e_abort "the game folder has no Ex2a7.bmp to take away"
play_with_broken_picture missing "$missing" rm -f "$missing"

# Cut short: the header says more pixel rows than the file holds.
short=$(basename "$(e2e_game_file Sh2b.Bmp)") || e2e_abort "the game folder has no Sh2b.Bmp to cut short"
size=$(stat -c %s "$(e2e_game_file Sh2b.Bmp)")
play_with_broken_picture cut-short "$short" truncate -s $((size / 2)) "$short"

e2e_finish
