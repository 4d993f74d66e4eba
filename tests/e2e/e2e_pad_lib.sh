# A game controller for the end-to-end tests: SDL's virtual controller inside the program
# (built with tests/e2e/scripted_pad.cpp), set through a named pipe as a player's hands would.
# Source after e2e_lib.sh; call e2e_pad_plug after e2e_begin and before e2e_start_game.

# The pipe is held open for reading and writing here, so that neither end waits for the other
# and the program's reader never sees the end of it while the test runs.
e2e_pad_plug() {
    E2E_PAD_PIPE=$E2E_WORK/pad
    mkfifo "$E2E_PAD_PIPE" || e2e_abort "cannot make the pad's pipe $E2E_PAD_PIPE"
    exec 7<>"$E2E_PAD_PIPE"
    E2E_GAME_ENV+=(KORVANE_PAD_SCRIPT="$E2E_PAD_PIPE")
}

# One line to the pad: "down BUTTON", "up BUTTON" or "axis AXIS VALUE", by SDL's names.
e2e_pad() {
    printf '%s\n' "$*" >&7
    e2e_log "pad: $*"
}

# Presses a button for $2 seconds (a quarter of one unless told), long enough for several of
# the screens' polls, then lets go and waits as long again.
e2e_pad_tap() {
    local hold=${2:-0.25}
    e2e_pad down "$1"
    sleep "$hold"
    e2e_pad up "$1"
    sleep 0.25
}

# Pixels that differ between the 32 x 32 squares at absolute ($3, $4) of screenshots $1 and $2.
e2e_square_change() {
    convert "$1" -crop "32x32+$3+$4" +repage "$E2E_WORK/square-a.png"
    convert "$2" -crop "32x32+$3+$4" +repage "$E2E_WORK/square-b.png"
    compare -metric AE "$E2E_WORK/square-a.png" "$E2E_WORK/square-b.png" null: 2>&1 | awk '{print int($1)}'
}
