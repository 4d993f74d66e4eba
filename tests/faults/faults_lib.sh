# Helpers of the window-fault tests, on top of the end-to-end tests' own (tests/e2e/e2e_lib.sh):
# the real program in Xvfb with openbox, driven by xdotool.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_lib.sh"

# Play! on selection screen $1; waits until the battle screen is active and maximised and
# sets BATTLE (its id) and BATTLE_X, BATTLE_Y, BATTLE_W, BATTLE_H (its inside).
faults_play() {
    e2e_click "$1" "${SEL_PLAY[@]}"
    BATTLE=$(e2e_wait_window '^Korvane$' 6) || return 1
    e2e_wait_active "$BATTLE" 4 || return 1
    for _ in $(seq 30); do
        e2e_is_maximised "$BATTLE" && e2e_geometry "$BATTLE" && [ "$WIN_W" -ge 1000 ] && break
        sleep 0.1
    done
    BATTLE_X=$WIN_X BATTLE_Y=$WIN_Y BATTLE_W=$WIN_W BATTLE_H=$WIN_H
    sleep 0.3  # the round's set-up
}

# Both ships fly to the left wall, where they lie one above the other; the shooter (1 or 2)
# holds its laser and missile keys there, until the other ship explodes.
faults_fight() {
    e2e_keydown z
    e2e_keydown Left
    sleep 3.5  # from the far right at full speed, with time to spare
    if [ "$1" = 1 ]; then
        e2e_keydown c
        e2e_keydown f
    else
        e2e_keydown Up
        e2e_keydown Down
    fi
}

faults_release_keys() {
    local key
    for key in "${E2E_HELD_KEYS[@]}"; do e2e_keyup "$key"; done
}

# Which explosion frame of player $2's ship (entry digit $3: 2 or 1) shows at its place at
# the left wall in screenshot $1: a file name, or nothing.
faults_explosion_shown() {
    local side=b top=93 frames=() k f
    if [ "$2" = 1 ]; then side=a top=$((BATTLE_H - 170)); fi
    for k in $(seq 12); do f=$(e2e_game_file "Ex$3$side$k.bmp") && frames+=("$f"); done
    e2e_which_at "$1" "$BATTLE_X" $((BATTLE_Y + top)) "${frames[@]}"
}

# Waits up to $1 seconds for the round to end: the battle screen gone, the selection
# screen back. Prints the selection screen's id.
faults_round_end() {
    e2e_wait_gone "$BATTLE" "$1" || return 1
    e2e_wait_window '^Ship Selection Screen$' 5 545 349
}
