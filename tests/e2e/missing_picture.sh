#!/usr/bin/env bash
# A ship picture that Play! needs is missing from the game folder (player 1's seventh
# explosion frame of the first ship, Ex2a7.bmp), or cut short (player 2's shield-hit picture,
# Sh2b.Bmp): Play! ends the program with status 1, after a message box and one line on
# standard error that names the file; the battle screen is never shown.
# Usage: missing_picture.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin missing_picture "$@"

missing=$(basename "$(e2e_game_file Ex2a7.bmp)") || e2e_abort "the game folder has no Ex2a7.bmp to take away"
e2e_expect_broken_picture_at_play missing "$missing" e2e_start_game rm -f "$missing"

# Cut short: the header says more pixel rows than the file holds.
short=$(basename "$(e2e_game_file Sh2b.Bmp)") || e2e_abort "the game folder has no Sh2b.Bmp to cut short"
size=$(stat -c %s "$(e2e_game_file Sh2b.Bmp)")
e2e_expect_broken_picture_at_play cut-short "$short" e2e_start_game truncate -s $((size / 2)) "$short"

e2e_finish
