#!/usr/bin/env bash
# The window manager closes the battle screen while a ship is exploding: the program ends at
# once with status 0, without a crash or a word.
# Usage: close_during_explosion.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/faults_lib.sh"
e2e_begin close_during_explosion "$@"

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
faults_play "$sel" || e2e_abort "Play! gave no active battle screen: $(e2e_windows)"
faults_fight 1
frame=""
for _ in $(seq 60); do
    shot=$(e2e_snap "$E2E_WORK/fight.png")
    frame=$(faults_explosion_shown "$shot" 2 2) && [ -n "$frame" ] && break
    e2e_shown "$BATTLE" || break
done
[ -n "$frame" ] || e2e_abort "player 2's explosion was never seen (see $(e2e_shot 01-no-explosion))"
cp "$shot" "$E2E_ART/01-exploding.png"
e2e_log "player 2's ship shows $frame: closing the battle screen"
e2e_wm_close "$BATTLE"
e2e_expect_exit 0 3
faults_release_keys
e2e_expect_quiet_stderr
e2e_finish
