#!/usr/bin/env bash
# The game played from the unpacked Debian package, as a player starts it: the menu entry's
# Exec command run from / (the splash screen, then the selection screen, Play! opens the
# battle screen, the window manager's close ends the game with status 0); the korvane command
# typed in another folder; and the unpacked tree with a picture taken away, which ends the game
# with status 1 and one line naming the file.
# Usage: installed_game.sh ROOT ARTIFACT_ROOT (ROOT: the package unpacked by build_package.sh)
source "$(dirname "$0")/../e2e/e2e_lib.sh"
root=$(realpath -m "$1")
e2e_begin installed_game "$root/usr/lib/games/korvane/korvane" "$root/usr/share/games/korvane" "$2"
# Each window carries the shuttle, the very picture the package installs for the desktop.
E2E_ICON=$root/usr/share/icons/hicolor/32x32/apps/com.example.Korvane.png

# The menu's command: the entry's Exec line, whose absolute path is one of the installed
# system, which here lies inside the unpacked root.
entry=$root/usr/share/applications/com.example.Korvane.desktop
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
[ "${#command[@]}" -gt 0 ] || e2e_abort "the desktop entry $entry has no Exec line"
[[ "${command[0]}" == /* ]] && command[0]=$root${command[0]}
e2e_log "--- the menu entry's command from /: ${command[*]}"
e2e_launch / "${command[@]}"
splash=$(e2e_wait_window '' 8 259 214) || e2e_abort "no splash screen after the menu's command: $(e2e_windows)"
e2e_log "ok: the splash screen is shown"
e2e_check_icon "$splash" "splash screen"
e2e_shot 01-splash >/dev/null
sel=$(e2e_until_selection) || e2e_abort "the selection screen did not follow the splash screen: $(e2e_windows)"
shot=$(e2e_shot 02-selection)
e2e_check "player 1's box shows Ship2a.bmp" e2e_selection_shows "$shot" "$sel" 1 "$(e2e_game_file Ship2a.bmp)"
e2e_check_icon "$sel" "selection screen"
e2e_play "$sel"
[ "$W" -ge 1000 ] && e2e_log "ok: Play! opened the maximised battle screen (${W}x${H})" ||
    e2e_fail "the battle screen is ${W}x${H}, not maximised"
sleep 0.5
e2e_shot 03-battle >/dev/null
e2e_check_icon "$battle" "battle screen"
e2e_wm_close "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# The command typed in a folder that has nothing to do with the game.
e2e_log "--- korvane typed in another folder"
mkdir -p "$E2E_WORK/elsewhere"
e2e_launch "$E2E_WORK/elsewhere" PATH="$root/usr/games:$PATH" korvane
sel=$(e2e_until_selection) || e2e_abort "korvane typed in another folder showed no selection screen: $(e2e_windows)"
e2e_shot 04-selection-typed >/dev/null
e2e_click "$sel" "${SEL_QUIT[@]}"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr

# A copy of the unpacked tree with one picture taken away.
cp -a "$root" "$E2E_WORK/broken-root" || e2e_abort "could not copy the unpacked tree"
missing=$(basename "$(e2e_game_file Ex2a7.bmp)") || e2e_abort "the unpacked tree has no Ex2a7.bmp to take away"
rm -f "$E2E_WORK/broken-root/usr/share/games/korvane/$missing"
e2e_expect_broken_picture_at_play missing "$missing" e2e_launch / "$E2E_WORK/broken-root/usr/games/korvane"

e2e_finish
