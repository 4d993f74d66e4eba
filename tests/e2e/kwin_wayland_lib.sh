# The game on native Wayland under kwin_wayland's virtual back end (no X server at all), for
# a test that sources e2e_lib.sh, then this file, and sets E2E_WM=kwin_wayland before e2e_begin.
#
# kwin is driven through its own means, as a desktop's tools drive it: its scripting over its
# private D-Bus session lists the windows and closes them (closeWindow sends the client the
# same xdg_toplevel close as Alt+F4 and the title bar's button), and its fake-input protocol
# presses keys (kwin_fake_input, built with the tests).

KWIN_FAKE_INPUT=${KWIN_FAKE_INPUT:-}
KWIN_BUS=""
# kwin tells windows of one caption apart by a " <2>" after it; the game's captions are without.
KWIN_CAPTION="cs[i].caption.replace(/ <[0-9]+>$/, '')"
# KWin 6 lists its windows with windowList(), KWin 5 with clientList().
KWIN_WINDOWS="(workspace.windowList ? workspace.windowList() : workspace.clientList())"
# A window's inside, so that the game's own sizes are what is compared whether kwin draws a
# title bar around it or not: under KWin 6 with Breeze installed the selection screen's frame
# is 547 x 386 around its 545 x 349. KWin 5 gives its scripts no clientGeometry; there the frame
# is taken, which under the tests' KWin 5 (no decoration theme) is the inside.
KWIN_INSIDE="(cs[i].clientGeometry || cs[i].frameGeometry)"

e2e_start_kwin_wayland() {
    local i
    [ -x "$KWIN_FAKE_INPUT" ] || e2e_abort "no kwin_fake_input at '$KWIN_FAKE_INPUT'"
    # Debian installs kwin_wayland with a file capability, which a container's bounding set may
    # refuse to exec; a plain copy has none. kwin loads its own Qt platform only under its name.
    mkdir -p "$E2E_WORK/kwin"
    cp "$(command -v kwin_wayland)" "$E2E_WORK/kwin/kwin_wayland" || e2e_abort "cannot copy kwin_wayland"
    E2E_WAYLAND=korvane-$E2E_NAME
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u SESSION_MANAGER HOME="$E2E_WORK/home" \
        XDG_CONFIG_HOME="$E2E_WORK/config" XDG_RUNTIME_DIR="$E2E_WORK/xdg" \
        KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        dbus-run-session -- sh -c 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$1"; shift; exec "$@"' sh "$E2E_WORK/kwin/bus" \
        "$E2E_WORK/kwin/kwin_wayland" --virtual --socket "$E2E_WAYLAND" --width "$E2E_SCREEN_W" \
        --height "$E2E_SCREEN_H" --no-lockscreen --no-global-shortcuts --no-kactivities >"$E2E_WORK/wm.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_wait_for_compositor kwin_wayland "$E2E_WORK/kwin/bus"
    KWIN_BUS=$E2E_COMPOSITOR_BUS
    for i in $(seq 100); do
        kwin_dbus /Scripting org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1 && break
        sleep 0.1
    done
    E2E_DISPLAY=""
    e2e_log "kwin_wayland $E2E_WAYLAND is up (no X server)"
    e2e_start_watchdog
}

kwin_dbus() {  # kwin_dbus PATH METHOD [ARG...]
    local path=$1 method=$2
    shift 2
    DBUS_SESSION_BUS_ADDRESS=$KWIN_BUS dbus-send --session --print-reply=literal --dest=org.kde.KWin "$path" "$method" "$@"
}

# Runs the JavaScript $1 inside kwin; what it prints lands in kwin's log.
kwin_script() {
    local stamp
    stamp=$(date +%s%N)
    local file=$E2E_WORK/kwin/script$stamp.js name=korvane$stamp id
    printf '%s\n' "$1" >"$file"
    id=$(kwin_dbus /Scripting org.kde.kwin.Scripting.loadScript string:"$file" string:"$name" | awk '{print $2}')
    [ -n "$id" ] || return 1
    # KWin 6 keeps a loaded script at /Scripting/ScriptN, KWin 5 at /N.
    kwin_dbus "/Scripting/Script$id" org.kde.kwin.Script.run >/dev/null 2>&1 ||
        kwin_dbus "/$id" org.kde.kwin.Script.run >/dev/null
    kwin_dbus /Scripting org.kde.kwin.Scripting.unloadScript string:"$name" >/dev/null
}

# The program's windows as kwin sees them, one line each: x y width height caption.
kwin_windows() {
    local mark
    mark=list$(date +%s%N)
    kwin_script "var cs = $KWIN_WINDOWS;
for (var i = 0; i < cs.length; i++) if (cs[i].pid == $GAME_PID) { var g = $KWIN_INSIDE;
  print('$mark ' + g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height + ' ' + $KWIN_CAPTION); }
print('$mark end');" || return 1
    local i
    for i in $(seq 20); do
        grep -q "$mark end" "$E2E_WORK/wm.log" && break
        sleep 0.05
    done
    sed -n "s/^js: $mark \([-0-9]* [-0-9]* [0-9]* [0-9]* .*\)$/\1/p" "$E2E_WORK/wm.log"
}

# kwin_is_inside W H WIDTH HEIGHT: a surface of W x H holds a window whose inside is WIDTH x
# HEIGHT, on its own or with the title bar and borders Qt draws itself when kwin leaves the
# decoration to the client (no decoration theme installed): Qt 6.11 puts those 3 px borders and
# a 30 px title bar around the inside (the selection screen's surface is 551 x 382), where
# Qt 6.8 fitted them inside the size it had.
KWIN_QT_DECORATION_W=6 KWIN_QT_DECORATION_H=33
kwin_is_inside() {
    { [ "$1" = "$3" ] && [ "$2" = "$4" ]; } ||
        { [ "$1" = $(($3 + KWIN_QT_DECORATION_W)) ] && [ "$2" = $(($4 + KWIN_QT_DECORATION_H)) ]; }
}

# Waits up to $2 seconds for a window whose caption matches $1 (and, optionally, of inside
# $3 x $4); sets KW_X KW_Y KW_W KW_H.
kwin_wait_window() {
    local pattern=$1 end=$(($(date +%s) + $2)) x y w h caption
    while :; do
        while read -r x y w h caption; do
            if [[ "$caption" =~ $pattern ]] && { [ -z "${3:-}" ] || kwin_is_inside "$w" "$h" "$3" "$4"; }; then
                KW_X=$x KW_Y=$y KW_W=$w KW_H=$h
                return 0
            fi
        done < <(kwin_windows)
        [ "$(date +%s)" -lt "$end" ] && e2e_game_running || return 1
        sleep 0.2
    done
}

# Asks the program's window with caption $1 to close, as Alt+F4 does.
kwin_close() {
    kwin_script "var cs = $KWIN_WINDOWS;
for (var i = 0; i < cs.length; i++) if (cs[i].pid == $GAME_PID && $KWIN_CAPTION == '$1') cs[i].closeWindow();"
}

kwin_input() { env -u DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/xdg" WAYLAND_DISPLAY="$E2E_WAYLAND" "$KWIN_FAKE_INPUT" "$@"; }

# Presses and lets go of the key with Linux input code $1 (linux/input-event-codes.h) in the
# window that has the keyboard.
KWIN_KEY_ENTER=28
kwin_key() { kwin_input key "$1"; }
