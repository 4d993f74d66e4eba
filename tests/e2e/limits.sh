#!/usr/bin/env bash
# The real program under the limits and displays of small or odd machines. Each case either
# plays (the selection screen, then a round, then Alt+F4 ends it with status 0) or ends within
# a few seconds with status 1 and one line of the game's own on standard error: never an
# abort, a core or a signal. The case table:
#   name            how the program is started                     expected
limit_cases=(
    "address-300MB   ulimit -v 300000                                plays"
    "address-150MB   ulimit -v 150000                                plays"
    "files-12        ulimit -n 12                                    message"
    "display-8-bit   an X server of 8 bits per pixel                 message"
)
# Usage: limits.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin limits "$@"

# A second X server of 8 bits per pixel, for the case that needs one.
shallow_fd=$E2E_WORK/display8
Xvfb -displayfd 3 -screen 0 1280x800x8 -nolisten tcp 3>"$shallow_fd" >"$E2E_WORK/xvfb8.log" 2>&1 &
shallow_pid=$!
for _ in $(seq 100); do grep -q '^[0-9][0-9]*$' "$shallow_fd" 2>/dev/null && break; sleep 0.1; done
grep -q '^[0-9][0-9]*$' "$shallow_fd" || e2e_abort "the 8-bit Xvfb gave no display number"
shallow_display=:$(head -n1 "$shallow_fd")

# Starts the program as case $1 says.
start_case() {
    local limit=()
    case $1 in
    address-300MB) limit=(-v 300000) ;;
    address-150MB) limit=(-v 150000) ;;
    files-12) limit=(-n 12) ;;
    esac
    local display=$E2E_DISPLAY
    [ "$1" = display-8-bit ] && E2E_DISPLAY=$shallow_display
    if [ ${#limit[@]} -gt 0 ]; then
        e2e_launch "$E2E_GAME_SRC" bash -c 'ulimit "$1" "$2" || exit 98; exec "$3"' limit "${limit[@]}" "$E2E_BIN"
    else
        e2e_launch "$E2E_GAME_SRC" "$E2E_BIN"
    fi
    E2E_DISPLAY=$display
}

# Standard error holds one line, of the game's own, and nothing of a crash.
expect_one_line_of_ours() {
    local lines
    lines=$(grep -c . "$E2E_STDERR")
    if [ "$lines" = 1 ] && grep -q '^korvane: ' "$E2E_STDERR"; then
        e2e_log "ok: $1: the game said: $(cat "$E2E_STDERR")"
    else
        e2e_fail "$1: standard error should be one line of the game's own; it is $lines lines: $(head -c 600 "$E2E_STDERR")"
    fi
}

for row in "${limit_cases[@]}"; do
    read -r name _ <<<"$row"
    expected=${row##* }
    if [ -n "${E2E_SANITIZED:-}" ] && [[ "$name" == address-* ]]; then
        e2e_log "--- $name: not for a sanitizer's build, which reserves terabytes of address space"
        continue
    fi
    e2e_log "--- $name: expects that it $expected"
    start_case "$name"
    if [ "$expected" = message ]; then
        e2e_wait_exit 10 || { e2e_fail "$name: still running after 10 s, with no message"; kill -9 "$GAME_PID"; continue; }
        [ "$GAME_STATUS" = 1 ] && e2e_log "ok: $name: ended with status 1" ||
            e2e_fail "$name: ended with status $GAME_STATUS (expected 1; 128 and above is a signal)"
        expect_one_line_of_ours "$name"
        continue
    fi
    if ! sel=$(e2e_until_selection); then
        e2e_wait_exit 1
        e2e_fail "$name: no selection screen (status ${GAME_STATUS:-running}; standard error: $(head -c 600 "$E2E_STDERR"))"
        kill -9 "$GAME_PID" 2>/dev/null
        continue
    fi
    e2e_play "$sel"
    sleep 2
    e2e_shot "$name-battle" >/dev/null
    e2e_log "$name: $(grep -E 'VmPeak|Threads' /proc/"$GAME_PID"/status | tr -s '\t ' ' ' | tr '\n' ';') open files: $(ls /proc/"$GAME_PID"/fd | wc -l)"
    e2e_game_running && e2e_log "ok: $name: a round is under way" || e2e_fail "$name: the program ended in the round"
    e2e_wm_close "$battle"
    e2e_expect_exit 0 5
    e2e_expect_quiet_stderr
done
kill "$shallow_pid" 2>/dev/null
e2e_finish
