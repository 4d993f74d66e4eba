# Shared helpers for Korvane's end-to-end tests: the real program in a private X server
# (Xvfb) with a real window manager (openbox unless E2E_WM names another), driven by xdotool
# as a player would drive it, and looked at through screenshots; or, with E2E_WESTON set,
# under weston's headless back end.
#
# A test script sources this file, then calls
#     e2e_begin NAME BINARY GAME_DIR ARTIFACT_ROOT
# which starts the display server and window manager, copies GAME_DIR into a scratch folder and
# arranges for every process to be cleaned up on exit. Screenshots and the program's output
# go to ARTIFACT_ROOT/NAME.
#
# Coordinates given to the click and picture helpers are window-relative (the window's inside),
# unless a helper says otherwise. Screenshots are of the whole root window, so pixel helpers
# take absolute screen coordinates.

set -uo pipefail

E2E_NAME=""
E2E_BIN=""
E2E_GAME_SRC=""
E2E_ART=""
E2E_WORK=""
E2E_DISPLAY=""
E2E_XVFB_PID=""
E2E_WESTON_PID=""
E2E_WAYLAND=""
E2E_WM_PID=""
E2E_WATCHDOG_PID=""
GAME_PID=""
GAME_STATUS=""
# What a test adds to the program's environment: names to unset, and NAME=VALUE pairs.
E2E_GAME_UNSET=()
E2E_GAME_ENV=()
E2E_RUNS=0
E2E_FAILURES=0
E2E_HELD_KEYS=()

e2e_log() { printf '[%s %s] %s\n' "$E2E_NAME" "$(date +%H:%M:%S.%N | cut -c1-12)" "$*"; }

# A failed check: report it and carry on, so one run reports every fault it can see.
e2e_fail() {
    E2E_FAILURES=$((E2E_FAILURES + 1))
    printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
}

# Stops the test at once: nothing that follows can be checked.
e2e_abort() {
    e2e_fail "$*"
    [ -n "$GAME_PID" ] && e2e_describe_game >&2
    exit 1
}

e2e_check() {  # e2e_check "what" command...
    local what=$1
    shift
    if "$@"; then e2e_log "ok: $what"; else e2e_fail "$what"; fi
}

e2e_require_tools() {
    local tool
    for tool in Xvfb "$(e2e_wm_program)" xdotool xwininfo xprop wmctrl import convert compare identify awk; do
        command -v "$tool" >/dev/null 2>&1 || e2e_abort "the tool '$tool' is missing (scripts/setup.sh installs it)"
    done
}

e2e_cleanup() {
    local key
    if [ -n "$E2E_DISPLAY" ]; then
        for key in "${E2E_HELD_KEYS[@]}"; do DISPLAY=$E2E_DISPLAY xdotool keyup "$key" 2>/dev/null; done
    fi
    # The program's number is only its own while its run has not written its status: once it
    # has ended, the number may already be another program's (this machine counts only to
    # 32768, and other tests start thousands of processes).
    if [ -n "$GAME_PID" ] && e2e_game_running; then
        kill "$GAME_PID" 2>/dev/null
        sleep 0.3
        e2e_game_running && kill -9 "$GAME_PID" 2>/dev/null
    fi
    [ -n "$E2E_WM_PID" ] && e2e_is_child "$E2E_WM_PID" && e2e_kill_tree "$E2E_WM_PID"
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    [ -n "$E2E_WESTON_PID" ] && kill "$E2E_WESTON_PID" 2>/dev/null
    # Waited for at once, with its standard error closed: reaped later, bash would report its
    # death by SIGKILL ("Killed") on the test's standard error.
    [ -n "$E2E_WATCHDOG_PID" ] && { kill -9 "$E2E_WATCHDOG_PID"; wait "$E2E_WATCHDOG_PID"; } 2>/dev/null
    e2e_reap_children 5
    if [ -n "$E2E_WORK" ] && [ -d "$E2E_WORK" ]; then
        cp -f "$E2E_WORK"/run*.stdout "$E2E_WORK"/run*.stderr "$E2E_ART"/ 2>/dev/null
        rm -rf "$E2E_WORK"
    fi
}

# Is process $1 still a child of this script (not ended and reaped, its number free for others)?
e2e_is_child() { [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$$" ]; }

# Waits up to $1 seconds for this script's children to end, then ends those left with SIGKILL,
# naming them: a script that has passed its checks must not hang in its clean-up, as a bare
# wait would on a child that never ends.
e2e_reap_children() {
    local end=$(($(date +%s) + $1)) left pid
    while :; do
        left=$(ps -o pid= --ppid "$$" 2>/dev/null | tr -d ' ' | grep -vx "$BASHPID" | tr '\n' ' ')
        # The ps of this very line is a child too while it runs: only those still there count.
        left=$(for pid in $left; do kill -0 "$pid" 2>/dev/null && [ "$(ps -o stat= -p "$pid" | cut -c1)" != Z ] && echo "$pid"; done)
        [ -n "$left" ] || break
        if [ "$(date +%s)" -ge "$end" ]; then
            for pid in $left; do
                e2e_log "clean-up: $(ps -o args= -p "$pid" 2>/dev/null | cut -c1-120) (pid $pid) did not end: killed" >&2
                kill -9 "$pid" 2>/dev/null
            done
            break
        fi
        sleep 0.1
    done
    wait 2>/dev/null
}

# Ends process $1 and all its descendants: a window manager's D-Bus session, and the buses
# that session started, go with it (dbus-run-session leaves its bus running when killed).
e2e_kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do e2e_kill_tree "$child"; done
    kill "$1" 2>/dev/null
}

e2e_finish() {
    if [ "$E2E_FAILURES" -gt 0 ]; then
        e2e_log "$E2E_FAILURES check(s) failed; artefacts in $E2E_ART"
        exit 1
    fi
    e2e_log "all checks passed; artefacts in $E2E_ART"
    exit 0
}

e2e_begin() {
    E2E_NAME=$1
    E2E_BIN=$(realpath -m "$2")
    E2E_GAME_SRC=$(realpath -m "$3")
    E2E_ART=$(realpath -m "$4")/$1
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM
    e2e_require_tools
    [ -x "$E2E_BIN" ] || e2e_abort "no program at $E2E_BIN"
    [ -d "$E2E_GAME_SRC" ] || e2e_abort "no game folder at $E2E_GAME_SRC (the pictures and sounds are generated at build time)"
    e2e_game_file Ship2a.bmp >/dev/null || e2e_abort "the game folder $E2E_GAME_SRC holds no ship pictures"
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"
    e2e_learn_picture_sizes
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/korvane-e2e-$1.XXXXXX")
    mkdir -m 700 "$E2E_WORK/xdg" "$E2E_WORK/config"
    if [ -n "$E2E_WESTON" ]; then e2e_start_weston
    elif [ "$E2E_WM" = kwin_wayland ]; then e2e_start_kwin_wayland  # kwin_wayland_lib.sh
    elif [ "$E2E_WM" = mutter_wayland ]; then e2e_start_mutter_wayland  # mutter_wayland_lib.sh
    elif [ -n "${E2E_RESIZABLE:-}" ]; then e2e_start_resizable_x  # resizable_x_lib.sh
    else e2e_start_x; fi
}

# A file of the game folder, found without regard to letter case.
e2e_game_file() {
    local found
    found=$(find "$E2E_GAME_SRC" -maxdepth 1 -type f -iname "$1" -print -quit 2>/dev/null)
    [ -n "$found" ] || return 1
    printf '%s\n' "$found"
}

# The window manager a test runs under: set E2E_WM before e2e_begin. Each one runs with a
# home and configuration folder of its own in the work folder, never the user's. xfwm4, mutter
# and kwin run in a D-Bus session of their own, as their desktops start them.
E2E_WM=${E2E_WM:-openbox}

e2e_wm_program() {
    case "$E2E_WM" in
    openbox-unmaximised) echo openbox ;;
    kwin) echo kwin_x11 ;;
    mutter_wayland) echo mutter ;;
    *) echo "$E2E_WM" ;;
    esac
}

e2e_launch_wm() {
    local home=$E2E_WORK/home
    mkdir -p "$home"
    local run=(env -u QT_QPA_PLATFORM -u SESSION_MANAGER HOME="$home" XDG_CONFIG_HOME="$E2E_WORK/config"
        XDG_RUNTIME_DIR="$E2E_WORK/xdg" DISPLAY="$E2E_DISPLAY")
    case "$E2E_WM" in
    openbox) exec "${run[@]}" openbox --sm-disable ;;
    openbox-unmaximised)
        # A per-application rule that keeps the game's battle screen from being maximised.
        mkdir -p "$E2E_WORK/config/openbox"
        sed 's|^<applications>$|<applications><application title="Korvane"><maximized>no</maximized></application>|' \
            /etc/xdg/openbox/rc.xml >"$E2E_WORK/config/openbox/rc.xml"
        exec "${run[@]}" openbox --sm-disable --config-file "$E2E_WORK/config/openbox/rc.xml" ;;
    xfwm4) exec "${run[@]}" dbus-run-session -- xfwm4 --sm-client-disable --compositor=off ;;
    metacity) exec "${run[@]}" metacity --sm-disable --no-composite ;;
    mutter) exec "${run[@]}" dbus-run-session -- mutter --x11 --sm-disable ;;
    kwin) exec "${run[@]}" dbus-run-session -- kwin_x11 ;;
    icewm) exec "${run[@]}" icewm ;;
    fluxbox) exec "${run[@]}" fluxbox ;;
    *) echo "no such window manager in the table: $E2E_WM" >&2; return 1 ;;
    esac
}

e2e_start_x() {
    local fdfile=$E2E_WORK/display i
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for i in $(seq 300); do
        grep -q '^[0-9][0-9]*$' "$fdfile" 2>/dev/null && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_abort "Xvfb did not start: $(cat "$E2E_WORK/xvfb.log")"
        sleep 0.1
    done
    grep -q '^[0-9][0-9]*$' "$fdfile" || e2e_abort "Xvfb gave no display number"
    E2E_DISPLAY=:$(head -n1 "$fdfile")
    export DISPLAY=$E2E_DISPLAY
    e2e_start_wm_on "X server $E2E_DISPLAY"
}

# e2e_start_wm_on WHAT: the window manager on the display just made (WHAT names it in the log),
# with its stock configuration (Alt+F4 closes the active window), then the test's watchdog.
# Under a heavily loaded machine it can give up on a display that has only just come up: it is
# started again, a few times, before the test gives up.
e2e_start_wm_on() {
    local what=$1 tries=0 i
    E2E_WM_PID=""
    for i in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        if [ -z "$E2E_WM_PID" ] || ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
            [ "$tries" -ge 5 ] && break
            tries=$((tries + 1))
            e2e_launch_wm >>"$E2E_WORK/wm.log" 2>&1 &
            E2E_WM_PID=$!
        fi
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
        e2e_abort "$E2E_WM did not start on the $what ($tries tries): $(tail -n 5 "$E2E_WORK/wm.log" 2>/dev/null)"
    e2e_log "$what with $E2E_WM is up"
    e2e_start_watchdog
}

# e2e_expect_ended_by WHAT [LIST_WINDOWS]: WHAT (a close from outside) ends the program within
# 3 s with status 0 and nothing on standard error; a program left running is named with its
# threads (and the windows LIST_WINDOWS lists, one a line) and killed.
e2e_expect_ended_by() {
    local what=$1 list_windows=${2:-} windows=""
    if e2e_wait_exit 3; then
        [ "$GAME_STATUS" = 0 ] && e2e_log "ok: $what ended the program with status 0" ||
            e2e_fail "$what ended the program with status $GAME_STATUS"
    else
        [ -n "$list_windows" ] && windows="; its windows: $("$list_windows" | tr '\n' ';')"
        e2e_fail "$what left the program running ($(ls /proc/"$GAME_PID"/task 2>/dev/null | wc -l) threads$windows)"
        kill -9 "$GAME_PID" 2>/dev/null
    fi
    e2e_expect_quiet_stderr
}

# e2e_wait_for_compositor NAME BUS_FILE: waits for the Wayland compositor started as E2E_WM_PID
# (its session bus written to BUS_FILE) to make its socket E2E_WAYLAND, and sets
# E2E_COMPOSITOR_BUS to that bus's address.
e2e_wait_for_compositor() {
    local name=$1 busfile=$2 i
    for i in $(seq 300); do
        [ -S "$E2E_WORK/xdg/$E2E_WAYLAND" ] && [ -s "$busfile" ] && break
        kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_abort "$name did not start: $(tail -n 5 "$E2E_WORK/wm.log")"
        sleep 0.1
    done
    [ -S "$E2E_WORK/xdg/$E2E_WAYLAND" ] || e2e_abort "$name made no socket: $(tail -n 5 "$E2E_WORK/wm.log")"
    E2E_COMPOSITOR_BUS=$(cat "$busfile")
}

# Under weston's headless back end in place of Xvfb: E2E_WESTON set before e2e_begin to
# "wayland" (the game finds Wayland alone) or "xwayland" (weston with XWayland: the game finds
# both). Weston's own shell places the windows on a plain background with no panel.
E2E_WESTON=${E2E_WESTON:-}
E2E_WESTON_BACKGROUND=0x204060

e2e_start_weston() {
    local config=$E2E_WORK/weston.ini extra=() i
    printf '[core]\nidle-time=0\n[shell]\nbackground-color=0xff%s\npanel-position=none\nlocking=false\n' \
        "${E2E_WESTON_BACKGROUND#0x}" >"$config"
    [ "$E2E_WESTON" = xwayland ] && extra=(--xwayland)
    E2E_WAYLAND=korvane-$E2E_NAME
    # --debug lets weston-screenshooter take pictures.
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/xdg" weston --backend=headless-backend.so \
        --use-pixman --debug --socket="$E2E_WAYLAND" --config="$config" \
        --width="$E2E_SCREEN_W" --height="$E2E_SCREEN_H" "${extra[@]}" >"$E2E_WORK/weston.log" 2>&1 &
    E2E_WESTON_PID=$!
    for i in $(seq 300); do
        [ -S "$E2E_WORK/xdg/$E2E_WAYLAND" ] && break
        kill -0 "$E2E_WESTON_PID" 2>/dev/null || e2e_abort "weston did not start: $(tail -n 5 "$E2E_WORK/weston.log")"
        sleep 0.1
    done
    [ -S "$E2E_WORK/xdg/$E2E_WAYLAND" ] || e2e_abort "weston made no socket: $(tail -n 5 "$E2E_WORK/weston.log")"
    E2E_DISPLAY=""
    if [ "$E2E_WESTON" = xwayland ]; then
        for i in $(seq 300); do
            E2E_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log" | head -n1)
            [ -n "$E2E_DISPLAY" ] && break
            sleep 0.1
        done
        [ -n "$E2E_DISPLAY" ] || e2e_abort "weston started no XWayland: $(tail -n 5 "$E2E_WORK/weston.log")"
    fi
    e2e_log "weston $E2E_WAYLAND is up${E2E_DISPLAY:+ with XWayland on $E2E_DISPLAY}"
    e2e_start_watchdog
}

# A screenshot through weston into the artefacts as $1.png; prints its path.
e2e_weston_shot() {
    local shots=$E2E_WORK/shots
    mkdir -p "$shots"
    rm -f "$shots"/*.png
    (cd "$shots" && env -u DISPLAY XDG_RUNTIME_DIR="$E2E_WORK/xdg" WAYLAND_DISPLAY="$E2E_WAYLAND" \
        weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$shots"/*.png "$E2E_ART/$1.png" 2>/dev/null || return 1
    printf '%s\n' "$E2E_ART/$1.png"
}

# "width height left top" of the smallest rectangle of picture $1 that holds all its light
# pixels (every channel above 180 of 255): the game's windows on weston's dark background.
e2e_light_box() {
    convert "$1" -separate -evaluate-sequence min -threshold 70.6% -format '%@' info: 2>/dev/null |
        sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/p'
}

# Should this script be killed outright (a test runner's timeout), the trap never runs: a
# watchdog ends the program, the window manager and the X server once the script is gone.
e2e_start_watchdog() {
    local script=$$ work=$E2E_WORK xvfb=$E2E_XVFB_PID wm=$E2E_WM_PID weston=$E2E_WESTON_PID
    (
        while kill -0 "$script" 2>/dev/null; do sleep 1; done
        for pidfile in "$work"/run*.pid; do
            [ -e "$pidfile" ] && kill -9 "$(cat "$pidfile")" 2>/dev/null
        done
        [ -n "$wm" ] && e2e_kill_tree "$wm"
        kill $xvfb $weston 2>/dev/null
        sleep 1
        rm -rf "$work"
    ) >/dev/null 2>&1 </dev/null &
    E2E_WATCHDOG_PID=$!
}

# Starts the program in a fresh scratch copy of the game folder. Optional argument: a command
# run in that folder first (to break it on purpose).
e2e_start_game() {
    e2e_new_run
    E2E_GAME_DIR=$E2E_RUN/game
    mkdir -p "$E2E_GAME_DIR"
    cp -R "$E2E_GAME_SRC"/. "$E2E_GAME_DIR"/
    if [ $# -gt 0 ]; then (cd "$E2E_GAME_DIR" && "$@") || e2e_abort "could not prepare the game folder: $*"; fi
    e2e_run_from "$E2E_GAME_DIR" "$E2E_BIN"
}

# Starts a command that starts the program (an installed launcher, a menu entry's command),
# from folder $1 as its working directory: e2e_launch FOLDER [NAME=VALUE...] COMMAND [ARG...].
# The command must end by exec'ing the program, whose windows are then the ones looked at.
e2e_launch() {
    e2e_new_run
    e2e_run_from "$@"
}

e2e_new_run() {
    E2E_RUNS=$((E2E_RUNS + 1))
    E2E_RUN=$E2E_WORK/run$E2E_RUNS
    E2E_STDOUT=$E2E_RUN.stdout
    E2E_STDERR=$E2E_RUN.stderr
    E2E_STATUS_FILE=$E2E_RUN.status
    rm -f "$E2E_STATUS_FILE"
}

e2e_run_from() {
    local dir=$1 run=$E2E_RUN
    shift
    # Only the display servers of the test: an X server, a Wayland compositor, or both.
    local displays=(-u DISPLAY -u WAYLAND_DISPLAY)
    [ -n "$E2E_DISPLAY" ] && displays+=(DISPLAY="$E2E_DISPLAY")
    [ -n "$E2E_WAYLAND" ] && displays+=(WAYLAND_DISPLAY="$E2E_WAYLAND")
    (
        cd "$dir" || exit 99
        env -u QT_QPA_PLATFORM -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES -u XDG_SESSION_TYPE \
            "${E2E_GAME_UNSET[@]/#/--unset=}" "${displays[@]}" \
            XDG_RUNTIME_DIR="$E2E_WORK/xdg" "${E2E_GAME_ENV[@]}" "$@" >"$E2E_STDOUT" 2>"$E2E_STDERR" &
        echo $! >"$run.pid"
        wait $!
        echo $? >"$E2E_STATUS_FILE.tmp"
        mv "$E2E_STATUS_FILE.tmp" "$E2E_STATUS_FILE"
    ) &
    local i
    for i in $(seq 50); do [ -s "$run.pid" ] && break; sleep 0.05; done
    GAME_PID=$(cat "$run.pid")
    GAME_STATUS=""
    e2e_log "started the program (pid $GAME_PID) in $dir: $*"
}

e2e_game_running() { [ ! -e "$E2E_STATUS_FILE" ] && kill -0 "$GAME_PID" 2>/dev/null; }

# Waits up to $1 seconds for the program to end; sets GAME_STATUS. Fails if it does not end.
e2e_wait_exit() {
    local timeout=$1 waited=0
    while [ ! -e "$E2E_STATUS_FILE" ]; do
        if awk -v w="$waited" -v t="$timeout" 'BEGIN{exit !(w >= t)}'; then
            GAME_STATUS=""
            return 1
        fi
        sleep 0.1
        waited=$(awk -v w="$waited" 'BEGIN{print w + 0.1}')
    done
    GAME_STATUS=$(cat "$E2E_STATUS_FILE")
    return 0
}

# Checks that the program ends within $2 seconds with status $1.
e2e_expect_exit() {
    local want=$1 timeout=$2
    if e2e_wait_exit "$timeout"; then
        if [ "$GAME_STATUS" = "$want" ]; then
            e2e_log "ok: the program ended with status $GAME_STATUS"
        else
            e2e_fail "the program ended with status $GAME_STATUS, expected $want"
        fi
    else
        e2e_fail "the program did not end within ${timeout}s (expected status $want)"
    fi
}

e2e_expect_quiet_stderr() {
    if [ -s "$E2E_STDERR" ]; then
        e2e_fail "the program wrote on standard error: $(head -c 600 "$E2E_STDERR")"
    else
        e2e_log "ok: nothing on standard error"
    fi
}

# The program's visible top-level windows, one line each: id width height x y name
# (x and y are the absolute top-left corner of the window's inside).
e2e_windows() {
    [ -n "$GAME_PID" ] || return 0
    local id info
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        info=$(xwininfo -id "$id" 2>/dev/null) || continue
        printf '%s %s %s %s %s %s\n' "$id" \
            "$(awk '/^  Width:/{print $2}' <<<"$info")" "$(awk '/^  Height:/{print $2}' <<<"$info")" \
            "$(awk '/Absolute upper-left X:/{print $4}' <<<"$info")" "$(awk '/Absolute upper-left Y:/{print $4}' <<<"$info")" \
            "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Waits up to $2 seconds for a visible window of the program whose name matches the extended
# regular expression $1; optionally its inside must be $3 x $4. Prints its id.
e2e_wait_window() {
    local pattern=$1 timeout=$2 width=${3:-} height=${4:-} end line
    end=$(($(date +%s%N) + ${timeout%.*} * 1000000000))
    while :; do
        while read -r line; do
            [ -n "$line" ] || continue
            set -- $line
            local id=$1 w=$2 h=$3 name
            name=$(cut -d' ' -f6- <<<"$line")
            if [[ "$name" =~ $pattern ]] && { [ -z "$width" ] || { [ "$w" = "$width" ] && [ "$h" = "$height" ]; }; }; then
                printf '%s\n' "$id"
                return 0
            fi
        done < <(e2e_windows)
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        if ! e2e_game_running; then
            e2e_log "the program has ended (status $(cat "$E2E_STATUS_FILE" 2>/dev/null))" >&2
            return 1
        fi
        sleep 0.1
    done
}

# When a window that should be there is not: where the program is, so that a failure seen
# once on a busy machine tells its cause. The debugger holds the program for a moment.
e2e_describe_game() {
    if ! e2e_game_running; then
        e2e_log "the program has ended (status $(cat "$E2E_STATUS_FILE" 2>/dev/null))"
        return
    fi
    e2e_log "the program is running; its windows: $(e2e_windows | tr '\n' ';'); load: $(cut -d' ' -f1-3 /proc/loadavg)"
    [ -s "$E2E_STDERR" ] && e2e_log "its standard error: $(tail -c 400 "$E2E_STDERR")"
    command -v gdb >/dev/null || return
    e2e_log "where its threads are:"
    timeout 20 gdb -p "$GAME_PID" -batch -ex "thread apply all bt 12" 2>/dev/null |
        grep -E '^Thread|^#' | grep -v ' in ?? ' | head -n 60
}

# Waits up to $2 seconds until window $1 is no longer shown.
e2e_wait_gone() {
    local id=$1 timeout=$2 end
    end=$(($(date +%s%N) + ${timeout%.*} * 1000000000))
    while e2e_windows | awk -v id="$id" '$1 == id {found=1} END {exit !found}'; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.1
    done
    return 0
}

e2e_shown() { e2e_windows | awk -v id="$1" '$1 == id {found=1} END {exit !found}'; }

# Sets WIN_W WIN_H WIN_X WIN_Y for window $1 (its inside, absolute position).
e2e_geometry() {
    local line
    line=$(e2e_windows | awk -v id="$1" '$1 == id')
    [ -n "$line" ] || return 1
    read -r _ WIN_W WIN_H WIN_X WIN_Y _ <<<"$line"
}

# The window manager's frame around window $1: "left right top bottom".
e2e_frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ','
}

# Checks that window $1 (the "$2") carries the game's icon: the picture of the PNG $E2E_ICON
# (the build's 32x32 shuttle) among those of its _NET_WM_ICON.
e2e_check_icon() {
    local out
    [ -f "${E2E_ICON:-}" ] || { e2e_fail "no reference icon to compare the $2's with (E2E_ICON='${E2E_ICON:-}')"; return; }
    if out=$(python3 "$(dirname "${BASH_SOURCE[0]}")/window_icon.py" "$1" "$E2E_ICON" 2>&1); then
        e2e_log "ok: the $2 carries the shuttle icon ($out)"
    else
        e2e_fail "the $2 does not carry the shuttle icon: $out"
    fi
}

e2e_is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    [[ "$state" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$state" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

e2e_active_window() { xdotool getactivewindow 2>/dev/null; }

# Waits up to $2 seconds for window $1 to be the active window (keyboard focus).
e2e_wait_active() {
    local id=$1 timeout=$2 end
    end=$(($(date +%s%N) + ${timeout%.*} * 1000000000))
    until [ "$(e2e_active_window)" = "$id" ]; do
        [ "$(date +%s%N)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# A left click at window-relative point ($2, $3) of window $1, as the mouse would do it.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1
    sleep 0.15
}

# Keys are pressed through the X server (XTEST), so they reach whichever window has the
# focus, as a player's keys would. A held key must last several ticks to reach the game.
e2e_keydown() {
    xdotool keydown "$1"
    E2E_HELD_KEYS+=("$1")
}

e2e_keyup() {
    xdotool keyup "$1"
    local kept=() k
    for k in "${E2E_HELD_KEYS[@]}"; do [ "$k" = "$1" ] || kept+=("$k"); done
    E2E_HELD_KEYS=("${kept[@]}")
}

e2e_hold() {  # e2e_hold KEY SECONDS
    e2e_keydown "$1"
    sleep "$2"
    e2e_keyup "$1"
}

# A request from the window system to close window $1 (the window manager sends the
# program WM_DELETE_WINDOW, as its close button would).
e2e_wm_close() { wmctrl -i -c "$1"; }

# Screenshot of the whole screen into $1 (a path); prints the path.
e2e_snap() {
    import -window root "$1" 2>/dev/null || return 1
    printf '%s\n' "$1"
}

# Keeps a screenshot as an artefact under the given name; prints its path.
e2e_shot() { e2e_snap "$E2E_ART/$1.png"; }

# Number of pixels in the rectangle ($2,$3) size $4 x $5 of picture $1 for which the awk
# condition $6 over r, g, b (0..255) holds.
e2e_count_pixels() {
    local img=$1 x=$2 y=$3 w=$4 h=$5 cond=$6
    convert "$img" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),:]+' "NR > 1 { r = \$4 + 0; g = \$5 + 0; b = \$6 + 0; if ($cond) n++ } END { print n + 0 }"
}

# Pixels of a rectangle of picture $1 whose brightest channel (-evaluate max) or darkest
# channel (min) lies above a share of full scale ($7).
e2e_count_channel() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -separate -evaluate-sequence "$6" -threshold "$7" \
        -format '%[fx:int(mean*w*h+0.5)]\n' info: 2>/dev/null
}

# Non-black pixels (some channel above 40 of 255) in a rectangle of picture $1.
e2e_count_lit() { e2e_count_channel "$1" "$2" "$3" "$4" "$5" max 15.7%; }

# White pixels (every channel above 200 of 255) in a rectangle of picture $1.
e2e_count_white() { e2e_count_channel "$1" "$2" "$3" "$4" "$5" min 78.5%; }

# Light pixels (every channel above 180 of 255) in a rectangle of picture $1.
e2e_count_light() { e2e_count_channel "$1" "$2" "$3" "$4" "$5" min 70.6%; }

# Dark pixels (no channel above 90 of 255) in a rectangle of picture $1.
e2e_count_dark() {
    local lit
    lit=$(e2e_count_channel "$1" "$2" "$3" "$4" "$5" max 35.3%) || return 1
    echo $(($4 * $5 - lit))
}

# The first and last column (absolute x) of the widest run of at least 6 neighbouring columns
# of the rectangle ($2,$3) size $4 x $5 of picture $1 in each of which at least the share $6
# (0..1) of the pixels are lit: where a ship is in its row, whatever picture it shows (a star
# lights a pixel or two of a column, a shot one or two columns).
e2e_lit_span() {
    convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -separate -evaluate-sequence max -threshold 15.7% \
        -scale "${4}x1!" -depth 16 txt:- 2>/dev/null |
        awk -F'[(),:]+' -v x0="$2" -v share="$6" '
            function close_run() { if (start != "" && prev - start + 1 > best) { best = prev - start + 1; bs = start; be = prev }; start = "" }
            NR > 1 { x = $1 + 0; if ($4 / 65535 >= share) { if (start == "" || x != prev + 1) { close_run(); start = x }; prev = x } }
            END { close_run(); if (best < 6) exit 1; print x0 + bs, x0 + be }'
}

declare -A E2E_SIZES=()
E2E_SCREEN_W=1280
E2E_SCREEN_H=800

# Remembers the size of every picture of the game folder (one identify for all of them).
e2e_learn_picture_sizes() {
    local f w h
    while read -r w h f; do
        [ -n "$f" ] && E2E_SIZES[$f]="$w $h"
    done < <(find "$E2E_GAME_SRC" -maxdepth 1 -type f -iname '*.bmp' -print0 |
        xargs -0 -r identify -format '%w %h %d/%f\n' 2>/dev/null)
}

# "width height" of a picture file.
e2e_picture_size() {
    if [ -n "${E2E_SIZES[$1]:-}" ]; then
        printf '%s\n' "${E2E_SIZES[$1]}"
    else
        identify -format '%w %h\n' "$1" 2>/dev/null
    fi
}

# Pixels of screenshot $1 at absolute ($2,$3) that differ from the whole of bitmap $4.
e2e_diff_at() {
    local img=$1 x=$2 y=$3 bmp=$4 w h
    read -r w h < <(e2e_picture_size "$bmp")
    if [ -z "${w:-}" ] || [ $((x + w)) -gt "$E2E_SCREEN_W" ] || [ $((y + h)) -gt "$E2E_SCREEN_H" ] || [ "$x" -lt 0 ] || [ "$y" -lt 0 ]; then
        echo $((${w:-1} * ${h:-1}))
        return
    fi
    convert "$img" -crop "${w}x${h}+${x}+${y}" +repage png:- 2>/dev/null | e2e_pixels_differing - "$bmp"
}

# How many pixels of picture $1 differ from picture $2 of its size by more than 4%. compare's
# first figure is that count in ImageMagick 6 and 7 alike (7 adds the fraction after it in
# brackets, and gives the fraction alone as convert's %[distortion]).
e2e_pixels_differing() {
    compare -metric AE -fuzz 4% "$1" "$2" null: 2>&1 | awk 'NR == 1 {print int($1)}'
}

# Does bitmap $4 show (almost) exactly at absolute ($2,$3) of picture $1?
e2e_shows_at() {
    local w h diff
    read -r w h < <(e2e_picture_size "$4")
    diff=$(e2e_diff_at "$1" "$2" "$3" "$4")
    [ "$diff" -le $((w * h / 50)) ]
}

# Finds bitmap $6 inside the rectangle ($2,$3) size $4 x $5 of picture $1. Prints
# "x y" (absolute) of its best place and returns 0 when it shows there (almost) exactly.
e2e_find() {
    local img=$1 x=$2 y=$3 w=$4 h=$5 bmp=$6 bw bh out diff px py
    read -r bw bh < <(e2e_picture_size "$bmp")
    convert "$img" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_WORK/area.png" 2>/dev/null
    out=$(compare -metric AE -fuzz 4% -dissimilarity-threshold 1 -subimage-search "$E2E_WORK/area.png" "$bmp" null: 2>&1)
    # "COUNT @ X,Y" in ImageMagick 6, "COUNT (FRACTION) @ X,Y [...]" in 7.
    read -r diff px py < <(sed -n 's/^\([0-9.e+]*\)\( ([^)]*)\)\{0,1\} @ \([0-9]*\),\([0-9]*\).*/\1 \3 \4/p' <<<"$out")
    [ -n "${diff:-}" ] || return 1
    printf '%s %s\n' $((x + px)) $((y + py))
    awk -v d="$diff" -v lim=$((bw * bh / 50)) 'BEGIN { exit !(d <= lim) }'
}

# As e2e_find, for the first of several bitmaps ($6...) that shows in the rectangle.
e2e_find_any() {
    local img=$1 x=$2 y=$3 w=$4 h=$5 bmp at
    shift 5
    for bmp in "$@"; do
        if at=$(e2e_find "$img" "$x" "$y" "$w" "$h" "$bmp"); then
            printf '%s\n' "$at"
            return 0
        fi
    done
    return 1
}

# Of the bitmaps given after the place, the one that shows at absolute ($2,$3) of screenshot
# $1 (the best match, if it matches almost exactly); prints its file name, or nothing.
e2e_which_at() {
    local img=$1 x=$2 y=$3 best="" bestscore="" f w h diff score maxw=0 maxh=0 area
    shift 3
    for f in "$@"; do
        read -r w h < <(e2e_picture_size "$f")
        [ "$w" -gt "$maxw" ] && maxw=$w
        [ "$h" -gt "$maxh" ] && maxh=$h
    done
    area=$E2E_WORK/which.png
    convert "$img" -crop "${maxw}x${maxh}+${x}+${y}" +repage "$area" 2>/dev/null || return 1
    read -r aw ah < <(identify -format '%w %h' "$area")
    for f in "$@"; do
        read -r w h < <(e2e_picture_size "$f")
        [ "$w" -le "$aw" ] && [ "$h" -le "$ah" ] || continue
        diff=$(convert "$area" -crop "${w}x${h}+0+0" +repage png:- 2>/dev/null | e2e_pixels_differing - "$f")
        [ -n "$diff" ] && [ "$diff" -le $((w * h / 50)) ] || continue
        score=$(awk -v d="$diff" -v a=$((w * h)) 'BEGIN { printf "%.6f", d / a }')
        if [ -z "$bestscore" ] || awk -v s="$score" -v b="$bestscore" 'BEGIN { exit !(s < b) }'; then
            best=$f
            bestscore=$score
        fi
    done
    [ -n "$best" ] && basename "$best"
}

# The selection screen's parts, window-relative (the centre of each control).
SEL_PLAY=(228 324)
SEL_QUIT=(316 324)
SEL_HELP=(24 320)
SEL_NEXT1=(164 116)
SEL_NEXT2=(436 116)
SEL_COMPUTER=(512 40)
# The boxes that hold the two players' ship pictures: left top width height, window-relative.
SEL_BOX1=(80 24 113 81)
SEL_BOX2=(352 24 113 81)
HELP_CLOSE=(192 348)

# Does the selection window $2 (geometry in WIN_X/WIN_Y), as seen in picture $1, show the
# bitmap $4 in player $3's box?
e2e_selection_shows() {
    local img=$1 player=$3 bmp=$4 box
    if [ "$player" = 1 ]; then box=("${SEL_BOX1[@]}"); else box=("${SEL_BOX2[@]}"); fi
    e2e_geometry "$2" || return 1
    e2e_find "$img" $((WIN_X + box[0])) $((WIN_Y + box[1])) "${box[2]}" "${box[3]}" "$bmp" >/dev/null
}

# A picture that Play! needs is broken: Play! ends the program with status 1, after a message
# box and one line on standard error that names the file; the battle screen is never shown.
# e2e_expect_broken_picture_at_play TAG FILE START...: START (e2e_start_game or e2e_launch
# with their arguments) starts the program with FILE broken.
e2e_expect_broken_picture_at_play() {
    local tag=$1 file=$2 sel box shot dark
    shift 2
    e2e_log "--- $tag: $file"
    "$@"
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

# Holds Z until player 1's ship (picture $1) rests against the left wall, under player 2;
# the key stays held. Needs H. Sets x1 (the ship's left edge, or empty) and shot (the last
# screenshot, kept as $2 in the work folder); returns 1 if the ship never got there.
e2e_fly_to_left_wall() {
    e2e_keydown z
    x1=""
    for _ in $(seq 40); do
        sleep 0.2
        shot=$(e2e_snap "$E2E_WORK/$2")
        read -r x1 _ < <(e2e_find "$shot" 0 $((H - 170)) 400 120 "$1") || x1=""
        [ -n "$x1" ] && [ "$x1" -le 5 ] && return 0
    done
    return 1
}

# Play! on the selection screen $1: waits until the battle screen is shown, active and
# maximised (or, for a while, for that), and sets battle (its window id), W and H (its size).
e2e_play() {
    e2e_click "$1" "${SEL_PLAY[@]}"
    battle=$(e2e_wait_window '^Korvane$' 6) || e2e_abort "Play! opened no battle screen: $(e2e_windows)"
    e2e_wait_active "$battle" 4 || e2e_abort "the battle screen never became the active window (active: $(e2e_active_window))"
    # A window manager that never maximises it leaves the game to size it itself.
    for _ in $(seq 30); do
        e2e_geometry "$battle" && [ "$WIN_W" -ge 1000 ] && e2e_is_maximised "$battle" && break
        sleep 0.1
    done
    e2e_geometry "$battle" || e2e_abort "the battle screen went away: $(e2e_windows)"
    W=$WIN_W
    H=$WIN_H
}

# Starts the program and waits for the selection screen; prints its window id.
e2e_until_selection() {
    local sel
    sel=$(e2e_wait_window '^Ship Selection Screen$' 12 545 349) || { e2e_describe_game >&2; return 1; }
    sleep 0.4  # the first activation and the 50 ms information refresh
    printf '%s\n' "$sel"
}
