#!/usr/bin/env bash
# The game's files as players' folders hold them. All named in capitals, in a Turkish locale
# (where the capital of 'i' is not 'I'): the game finds every one, by ASCII letter case, and
# plays. In a folder whose own path is 4,090 bytes long (under the system's limit for a path,
# over it with a file's name added): the game plays, and a picture taken away is reported as
# missing, not as a name too long.
# Usage: file_names.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin file_names "$@"

# Starts the program, plays a little of a round and ends it with the window-system close; $1
# names the case.
play_a_little() {
    splash=$(e2e_wait_window '' 8) || { e2e_fail "$1: no window within 8 s of start"; return 1; }
    sel=$(e2e_until_selection) || { e2e_fail "$1: no selection screen: $(e2e_windows)"; return 1; }
    e2e_play "$sel"
    e2e_hold z 0.5
    e2e_shot "$1-battle" >/dev/null
    e2e_game_running || { e2e_fail "$1: the program ended in the round: $(head -c 600 "$E2E_STDERR")"; return 1; }
    e2e_log "ok: $1: the round plays"
    e2e_wm_close "$battle"
    e2e_expect_exit 0 5
    e2e_expect_quiet_stderr
}

capitals() { for f in *; do mv -- "$f" "$(LC_ALL=C tr a-z A-Z <<<"$f")"; done; }

e2e_log "--- every file named in capitals, in a Turkish locale"
if grep -qix 'tr_TR.utf8' <<<"$(locale -a 2>/dev/null)"; then
    E2E_GAME_ENV=(LC_ALL=tr_TR.UTF-8 LANG=tr_TR.UTF-8 LC_CTYPE=tr_TR.UTF-8)
    e2e_start_game capitals
    e2e_log "the folder holds: $(cd "$E2E_GAME_DIR" && ls | head -n 4 | tr '\n' ' ')..."
    play_a_little turkish
    E2E_GAME_ENV=()
else
    e2e_fail "no tr_TR.UTF-8 locale here: scripts/setup.sh generates it"
fi

# A session with no UTF-8 locale, or none at all: the game still finds its files in capitals,
# and Qt, which wants UTF-8, has nothing to say about it on standard error.
e2e_log "--- every file named in capitals, in the C locale and in none"
E2E_GAME_UNSET=(LC_ALL LC_CTYPE LC_MESSAGES LANG LANGUAGE)
for setting in LC_ALL=C LANG=C LC_ALL=POSIX none; do
    [ "$setting" = none ] && E2E_GAME_ENV=() || E2E_GAME_ENV=("$setting")
    e2e_start_game capitals
    if sel=$(e2e_until_selection); then
        e2e_click "$sel" "${SEL_QUIT[@]}"
        e2e_expect_exit 0 5
        e2e_expect_quiet_stderr
    else
        e2e_fail "$setting: no selection screen: $(head -c 600 "$E2E_STDERR")"
    fi
done
E2E_GAME_UNSET=()
E2E_GAME_ENV=()

# A folder of exactly $1 bytes of path under the work folder, made of long names.
long_folder() {
    local dir=$E2E_WORK/long part
    mkdir -p "$dir"
    while [ $(( ${#dir} + 201 )) -le "$1" ]; do
        part=$(printf '%0200d' 0 | tr 0 d)
        dir=$dir/$part
    done
    part=$(printf "%0$(( $1 - ${#dir} - 1 ))d" 0 | tr 0 e)
    dir=$dir/$part
    mkdir -p "$dir" || e2e_abort "cannot make a folder of ${#dir} bytes"
    printf '%s\n' "$dir"
}

# Starts the program in a copy of the game folder of 4,090 bytes of path, after running
# "$@" there.
start_in_long_folder() {
    local dir
    dir=$(long_folder 4090)
    rm -rf "$dir" && mkdir -p "$dir" && cp -R "$E2E_GAME_SRC"/. "$dir"/ || e2e_abort "cannot fill the long folder"
    if [ $# -gt 0 ]; then (cd "$dir" && "$@") || e2e_abort "could not prepare the long folder: $*"; fi
    e2e_log "a folder of ${#dir} bytes"
    e2e_new_run
    e2e_run_from "$dir" "$E2E_BIN"
}

e2e_log "--- a folder whose path is 4,090 bytes long"
start_in_long_folder
play_a_little long-folder

missing=$(basename "$(e2e_game_file Ex2a7.bmp)")
e2e_expect_broken_picture_at_play long-folder-missing "$missing" start_in_long_folder rm -f "$missing"
grep -q "the file is missing" "$E2E_STDERR" && e2e_log "ok: reported as missing" ||
    e2e_fail "a picture taken away from the long folder is not reported as missing: $(head -c 600 "$E2E_STDERR")"
e2e_finish
