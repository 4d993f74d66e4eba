#!/usr/bin/env bash
# The bench's measuring client against the real program: it starts the program and sees its
# first window map, clicks Play! and sees the battle screen map, counts the battle's frames
# from their damage and times key presses put in through XTest to the frame showing the move.
# Usage: x_measure.sh BINARY GAME_DIR ARTIFACT_ROOT MEASURING_CLIENT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin x_measure "$1" "$2" "$3"
measure=$4
[ -x "$measure" ] || e2e_abort "no measuring client at $measure"
value() { grep "^$1=" "$2" | cut -d= -f2; }
is_number() { [[ "$1" =~ ^[0-9]+(\.[0-9]+)?$ ]]; }

mkdir -p "$E2E_WORK/game"
cp -R "$E2E_GAME_SRC"/. "$E2E_WORK/game"/
(cd "$E2E_WORK/game" && XDG_RUNTIME_DIR=$E2E_WORK/xdg "$measure" launch 20 "$E2E_BIN") \
    >"$E2E_ART/launch.txt" 2>"$E2E_ART/program.log" || e2e_abort "launch: $(cat "$E2E_ART/program.log")"
GAME_PID=$(value pid "$E2E_ART/launch.txt")
E2E_STATUS_FILE=$E2E_WORK/not-started-by-e2e_start_game.status
first=$(value window "$E2E_ART/launch.txt")
is_number "$(value mapped_ms "$E2E_ART/launch.txt")" || e2e_fail "launch gave no time: $(cat "$E2E_ART/launch.txt")"
[ "$(xdotool getwindowpid "$first" 2>/dev/null)" = "$GAME_PID" ] ||
    e2e_fail "the window launch reported ($first) is not the program's"

sel=$(e2e_wait_window '^Ship Selection Screen$' 15) || e2e_abort "no selection screen: $(e2e_windows)"
sleep 0.5
"$measure" click "$sel" 228 324 15 >"$E2E_ART/click.txt" || e2e_abort "the click on Play! mapped no window"
battle=$(value window "$E2E_ART/click.txt")
is_number "$(value mapped_ms "$E2E_ART/click.txt")" || e2e_fail "click gave no time: $(cat "$E2E_ART/click.txt")"
[ "$(xdotool getwindowpid "$battle" 2>/dev/null)" = "$GAME_PID" ] && [ "$battle" != "$((sel))" ] ||
    e2e_fail "the window mapped after Play! ($battle) is not a new window of the program"
sleep 1.5

"$measure" frames "$battle" 1 >"$E2E_ART/frames.txt" || e2e_fail "frames failed"
awk 'NR > 1 && $1 <= last { bad = 1 } { last = $1 } END { exit !(NR >= 2 && !bad) }' "$E2E_ART/frames.txt" ||
    e2e_fail "no rising frame stamps in a second of battle: $(head -c 300 "$E2E_ART/frames.txt")"

"$measure" keys "$battle" 3 >"$E2E_ART/keys.txt" || e2e_abort "keys failed"
shown=0
while read -r line; do
    if is_number "$line"; then
        shown=$((shown + 1))
        awk -v ms="$line" 'BEGIN { exit !(ms > 0 && ms < 500) }' || e2e_fail "a key press timed at $line ms"
    elif [ "$line" != missed ] && [ "$line" != unsettled ]; then
        e2e_fail "keys printed '$line'"
    fi
done <"$E2E_ART/keys.txt"
[ "$(wc -l <"$E2E_ART/keys.txt")" = 3 ] || e2e_fail "keys printed $(wc -l <"$E2E_ART/keys.txt") lines for 3 presses"
[ "$shown" -ge 1 ] || e2e_fail "no key press of 3 showed the ship moved: $(tr '\n' ' ' <"$E2E_ART/keys.txt")"
e2e_finish
