# The game on native Wayland under mutter's headless back end (no X server at all), for a test
# that sources e2e_lib.sh, then this file, and sets E2E_WM=mutter_wayland before e2e_begin.
# Keys reach the focused window through mutter's remote-desktop service on its private D-Bus
# session (mutter_keys, built with the tests), as its own keyboard's would, Alt+F4 included.
# Bare mutter tells nobody which windows it shows: the tests go by the program's own pace.

MUTTER_KEYS=${MUTTER_KEYS:-}
MUTTER_BUS=""

e2e_start_mutter_wayland() {
    [ -x "$MUTTER_KEYS" ] || e2e_abort "no mutter_keys at '$MUTTER_KEYS'"
    mkdir -p "$E2E_WORK/mutter"
    E2E_WAYLAND=korvane-$E2E_NAME
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SESSION_MANAGER HOME="$E2E_WORK/home" \
        XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/xdg" GSETTINGS_BACKEND=memory \
        dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; shift; exec "$@"' sh "$E2E_WORK/mutter/bus" \
        mutter --wayland --headless --no-x11 --virtual-monitor "${E2E_SCREEN_W}x${E2E_SCREEN_H}" \
        --wayland-display="$E2E_WAYLAND" >"$E2E_WORK/wm.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait_for_compositor mutter "$E2E_WORK/mutter/bus"
    MUTTER_BUS=$E2E_COMPOSITOR_BUS
    E2E_DISPLAY=""
    e2e_log "mutter $E2E_WAYLAND is up (no X server)"
    e2e_start_watchdog
}

# Presses the keys (X keysyms in hexadecimal) together, as a chord, into the focused window.
mutter_keys() { DBUS_SESSION_BUS_ADDRESS=$MUTTER_BUS "$MUTTER_KEYS" "$@"; }
MUTTER_ALT_F4=(0xffe9 0xffc1)
