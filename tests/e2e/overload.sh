#!/usr/bin/env bash
# Laser overload as a player sees it: player 1 takes the shuttle, whose standard pulse of
# power 4 flashes light blue (0,0,255). G overloads the laser: from the next status tick on the
# power is above 5 and the same pulse flashes light cyan (0,255,255).
# Usage: overload.sh BINARY GAME_DIR ARTIFACT_ROOT
source "$(dirname "$0")/e2e_lib.sh"
e2e_begin overload "$@"

shuttle1=$(e2e_game_file Ship1a.bmp)
[ -n "$shuttle1" ] || e2e_abort "the game folder lacks Ship1a.bmp"
read -r w1 h1 < <(e2e_picture_size "$shuttle1")

e2e_start_game
sel=$(e2e_until_selection) || e2e_abort "no selection screen: $(e2e_windows)"
e2e_click "$sel" "${SEL_NEXT1[@]}"
sleep 0.3
e2e_play "$sel"
# The shuttle is pushed flush against the right wall on the first tick; its pulse runs up the
# middle of it, from the nose at H-170.
centre=$((W - w1 + w1 / 2))
top=120
rows=$((H - 170 - 20 - top))

# How many rows of the pulse's column are lit in the given colour: blue or cyan.
pulse_rows() {  # pulse_rows SCREENSHOT blue|cyan
    convert "$1" -crop "5x${rows}+$((centre - 2))+${top}" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),:]+' -v want="$2" 'NR > 1 { r = $4 + 0; g = $5 + 0; b = $6 + 0
            if (want == "blue" && b > 200 && g < 60 && r < 60) row[$2] = 1
            if (want == "cyan" && b > 200 && g > 200 && r < 60) row[$2] = 1 }
            END { n = 0; for (y in row) n++; print n }'
}
# Screenshots until one catches a flash (5 ticks of every 30) in the wanted colour.
catch_flash() {  # catch_flash NAME COLOUR [TRIES]
    local shot n
    for _ in $(seq "${3:-60}"); do
        shot=$(e2e_snap "$E2E_WORK/$1.png")
        n=$(pulse_rows "$shot" "$2")
        if [ "$n" -ge $((rows / 2)) ]; then
            cp "$shot" "$E2E_ART/$1.png"
            echo "$n"
            return 0
        fi
    done
    cp "$shot" "$E2E_ART/$1.png"
    return 1
}

e2e_keydown c
sleep 0.7  # a status tick has coloured the lines by the laser's power
if n=$(catch_flash 01-standard-pulse blue); then
    e2e_log "ok: at its own power the shuttle's pulse is light blue ($n rows)"
else
    e2e_fail "no light blue pulse up the shuttle's middle at power 4 (see $E2E_ART/01-standard-pulse.png)"
fi
e2e_hold g 0.3
sleep 0.7
# Twenty screenshots span several of the pulse's windows.
if n=$(catch_flash 02-overloaded blue 20); then
    e2e_fail "the pulse is still light blue after the overload and a status tick (see $E2E_ART/02-overloaded.png)"
fi
if n=$(catch_flash 02-overloaded cyan); then
    e2e_log "ok: overloaded, the pulse is light cyan ($n rows)"
else
    e2e_fail "no light cyan pulse after the overload (see $E2E_ART/02-overloaded.png)"
fi
e2e_keyup c
e2e_wm_close "$battle"
e2e_expect_exit 0 5
e2e_expect_quiet_stderr
e2e_finish
