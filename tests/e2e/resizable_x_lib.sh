# An X screen that changes its size under the game, as a player's does who changes the
# resolution or unplugs a monitor: Xephyr, whose RandR offers the common sizes, inside a
# private Xvfb (whose own RandR offers only the size it started with). For a test that sources
# e2e_lib.sh, then this file, and sets E2E_RESIZABLE=WIDTHxHEIGHT (the first size) before
# e2e_begin. The window manager runs on Xephyr, and so does everything the test looks at.

E2E_RESIZABLE=${E2E_RESIZABLE:-}

e2e_start_resizable_x() {
    local hostfile=$E2E_WORK/host-display fdfile=$E2E_WORK/display i
    command -v Xephyr >/dev/null && command -v xrandr >/dev/null ||
        e2e_abort "Xephyr and xrandr are needed (scripts/setup.sh installs them)"
    E2E_SCREEN_W=${E2E_RESIZABLE%x*}
    E2E_SCREEN_H=${E2E_RESIZABLE#*x}
    : >"$hostfile"
    Xvfb -displayfd 3 -screen 0 "${E2E_RESIZABLE}x24" -nolisten tcp 3>"$hostfile" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!  # Xephyr ends with the server it shows in
    for i in $(seq 300); do
        grep -q '^[0-9][0-9]*$' "$hostfile" 2>/dev/null && break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$hostfile" || e2e_abort "Xvfb gave no display number: $(cat "$E2E_WORK/xvfb.log")"
    : >"$fdfile"
    DISPLAY=:$(head -n1 "$hostfile") Xephyr -displayfd 3 -screen "$E2E_RESIZABLE" -resizeable -nolisten tcp \
        3>"$fdfile" >"$E2E_WORK/xephyr.log" 2>&1 &
    for i in $(seq 300); do
        grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null && break
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$fdfile" || e2e_abort "Xephyr gave no display number: $(cat "$E2E_WORK/xephyr.log")"
    E2E_DISPLAY=:$(head -n1 "$fdfile")
    export DISPLAY=$E2E_DISPLAY
    e2e_start_wm_on "Xephyr $E2E_DISPLAY (${E2E_RESIZABLE})"
}

# The screen takes the size $1 (WIDTHxHEIGHT, one that Xephyr offers).
e2e_screen_size() {
    xrandr -s "$1" 2>&1 | grep -v gamma
    E2E_SCREEN_W=${1%x*}
    E2E_SCREEN_H=${1#*x}
    e2e_log "the screen is now $(xdpyinfo 2>/dev/null | awk '/dimensions:/{print $2}')"
}
