# Checks of an installed Korvane tree, shared by the test of `make install` and the test of the
# unpacked Debian package. A script sources this file, calls tree_check_* and ends with
# tree_finish. Each check reports every fault it sees and the run goes on.

set -uo pipefail

TREE_DIR=$(dirname "${BASH_SOURCE[0]}")
TREE_FAILURES=0
APP_ID=com.example.Korvane

tree_fail() {
    TREE_FAILURES=$((TREE_FAILURES + 1))
    printf 'FAIL: %s\n' "$*" >&2
}
tree_ok() { printf 'ok: %s\n' "$*"; }
tree_abort() {
    tree_fail "$*"
    exit 1
}

tree_finish() {
    if [ "$TREE_FAILURES" -gt 0 ]; then
        printf '%s check(s) failed\n' "$TREE_FAILURES" >&2
        exit 1
    fi
    exit 0
}

# tree_check_paths ROOT PREFIX: every path of expected_paths.txt is under ROOT/PREFIX as what
# it should be, and ROOT holds nothing else (the contents of the folders of the table aside).
tree_check_paths() {
    local root=$1 prefix=$2 kind path folders=() listed=() found ok
    while read -r kind path; do
        case $kind in '' | '#'*) continue ;; esac
        local full=$root$prefix/$path
        case $kind in
        x) [ -f "$full" ] && [ -x "$full" ] || tree_fail "$prefix/$path is not an executable file" ;;
        f) [ -f "$full" ] && [ -s "$full" ] && [ ! -x "$full" ] || tree_fail "$prefix/$path is not a plain, non-empty file" ;;
        d) [ -d "$full" ] || tree_fail "$prefix/$path is not a folder"
           folders+=("$prefix/$path/") ;;
        *) tree_abort "expected_paths.txt: unknown kind '$kind'" ;;
        esac
        listed+=("$prefix/$path")
    done <"$TREE_DIR/expected_paths.txt"
    while IFS= read -r found; do
        found=${found#"$root"}
        ok=""
        for path in "${listed[@]}"; do [ "$found" = "$path" ] && ok=1; done
        for path in "${folders[@]}"; do [[ "$found" == "$path"* ]] && ok=1; done
        [ -n "$ok" ] || tree_fail "$found is installed but not expected"
    done < <(find "$root" -mindepth 1 ! -type d)
    tree_ok "the ${#listed[@]} expected paths are there under $prefix, and nothing else"
}

# tree_check_data ROOT PREFIX GAME_DIR: the data folder holds the generator's 62 pictures and
# 9 sounds, the very files of the build's game folder.
tree_check_data() {
    local data=$1$2/share/games/korvane game=$3 pictures sounds
    pictures=$(find "$data" -maxdepth 1 -type f -iname '*.bmp' | wc -l)
    sounds=$(find "$data" -maxdepth 1 -type f -iname '*.wav' | wc -l)
    [ "$pictures" = 62 ] && [ "$sounds" = 9 ] ||
        tree_fail "the data folder holds $pictures pictures and $sounds sounds, expected 62 and 9"
    if diff -r "$game" "$data" >/dev/null; then
        tree_ok "the data folder holds the build's 62 pictures and 9 sounds"
    else
        tree_fail "the data folder differs from the build's game folder: $(diff -rq "$game" "$data" | head -n 5)"
    fi
}

# tree_check_desktop_entry ROOT PREFIX: the menu entry validates, starts the installed launcher
# and names the installed icon.
tree_check_desktop_entry() {
    local root=$1 prefix=$2 entry out
    entry=$root$prefix/share/applications/$APP_ID.desktop
    [ -f "$entry" ] || { tree_fail "no desktop entry $entry"; return; }
    out=$(desktop-file-validate "$entry" 2>&1)
    if [ $? -eq 0 ] && ! grep -qiE 'error|warning' <<<"$out"; then
        tree_ok "desktop-file-validate finds no error or warning${out:+ (it says: $out)}"
    else
        tree_fail "desktop-file-validate: $out"
    fi
    [ "$(sed -n 's/^Exec=//p' "$entry")" = "$prefix/games/korvane" ] ||
        tree_fail "the desktop entry's Exec is '$(sed -n 's/^Exec=//p' "$entry")', expected $prefix/games/korvane"
    [ "$(sed -n 's/^Icon=//p' "$entry")" = "$APP_ID" ] || tree_fail "the desktop entry's Icon is not $APP_ID"
    grep -qE '^Categories=(.*;)?Game;(.*;)?ArcadeGame;' "$entry" || grep -qE '^Categories=(.*;)?ArcadeGame;(.*;)?Game;' "$entry" ||
        tree_fail "the desktop entry's categories are not Game and ArcadeGame: $(grep '^Categories=' "$entry")"
}

# tree_check_metainfo ROOT PREFIX HOMEPAGE: the AppStream metadata validates without the network
# and describes the menu entry of the same id. HOMEPAGE is the web page the build was given, or
# empty: a build given none names none, and the one warning AppStream 1.0 gives for that
# (url-homepage-missing; 0.16 gives none) is all that may be said of it. Sets
# TREE_HOMEPAGE_MISSING to yes when that warning was given.
TREE_HOMEPAGE_MISSING=no
tree_check_metainfo() {
    local root=$1 prefix=$2 homepage=$3 file out status complaints
    file=$root$prefix/share/metainfo/$APP_ID.metainfo.xml
    [ -f "$file" ] || { tree_fail "no metadata $file"; return; }
    out=$(appstreamcli validate --no-net --pedantic "$file" 2>&1)
    status=$?
    complaints=$(grep -E '^[EW]:' <<<"$out")
    if [ -n "$homepage" ]; then
        grep -qF "<url type=\"homepage\">$homepage</url>" "$file" ||
            tree_fail "the metadata does not name the homepage the build was given, $homepage"
    elif grep -q '<url type="homepage">' "$file"; then
        tree_fail "the metadata names a homepage the build was not given: $(grep '<url type="homepage">' "$file")"
    elif grep -qE '^W: [^ ]+ url-homepage-missing$' <<<"$complaints"; then
        TREE_HOMEPAGE_MISSING=yes
        complaints=$(grep -vE '^W: [^ ]+ url-homepage-missing$' <<<"$complaints")
        status=0
    fi
    if [ "$status" -eq 0 ] && [ -z "$complaints" ]; then
        local but=""
        [ "$TREE_HOMEPAGE_MISSING" = yes ] && but=" but for the homepage the build was not given"
        tree_ok "appstreamcli validate --no-net passes$but: $(tr '\n' ' ' <<<"$out")"
    else
        tree_fail "appstreamcli validate --no-net: $out"
    fi
    grep -q "<id>$APP_ID</id>" "$file" || tree_fail "the metadata's id is not $APP_ID"
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$file" ||
        tree_fail "the metadata does not launch $APP_ID.desktop"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$file" ||
        tree_fail "the metadata's licence is not GPL-3.0-or-later: $(grep '<project_license>' "$file")"
    ! grep -qE 'https?://[^<"]*example\.(com|org|net)' "$file" ||
        tree_fail "the metadata points at placeholder addresses: $(grep -oE 'https?://[^<"]*example\.[a-z]+[^<"]*' "$file" | tr '\n' ' ')"
    for control in keyboard gamepad; do
        grep -q "<control>$control</control>" "$file" || tree_fail "the metadata does not name the $control among the game's controls"
    done
    grep -qi 'gamepad' <(sed -n 's:.*<summary>\(.*\)</summary>.*:\1:p' "$file") ||
        tree_fail "the metadata's summary does not mention gamepads"
}

# tree_check_copyright ROOT PREFIX: the copyright file is machine-readable (DEP-5) and licenses
# every file, the generated pictures and sounds with them, under GPL-3.0-or-later.
tree_check_copyright() {
    local file=$1$2/share/doc/korvane/copyright
    [ -f "$file" ] || { tree_fail "no copyright file $file"; return; }
    head -n 1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        tree_fail "the copyright file is not in the machine-readable format: $(head -n 1 "$file")"
    awk '/^Files: \*$/ {files=1} files && /^License: / {print $2; exit}' "$file" | grep -qx 'GPL-3.0-or-later' ||
        tree_fail "the copyright file does not license every file under GPL-3.0-or-later"
    grep -q '/usr/share/common-licenses/GPL-3' "$file" || tree_fail "the copyright file does not point at the licence's text"
    tree_ok "the copyright file licenses the game under GPL-3.0-or-later"
}

# tree_check_icons ROOT PREFIX: every icon of the theme is a PNG of the size its folder states.
tree_check_icons() {
    local root=$1 prefix=$2 icon size got count=0
    while IFS= read -r icon; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        got=$(identify -format '%m %wx%h' "$icon" 2>&1)
        [ "$got" = "PNG $size" ] || tree_fail "${icon#"$root"} is '$got', expected a PNG of $size"
        count=$((count + 1))
    done < <(find "$root$prefix/share/icons/hicolor" -path '*/apps/*' -type f)
    [ "$count" -ge 7 ] || tree_fail "only $count icons in the hicolor theme"
    tree_ok "$count icons, each a PNG of its folder's size"
}

# tree_check_manual ROOT PREFIX: the manual page renders without a warning and names the folder
# the game reads its files from.
tree_check_manual() {
    local root=$1 prefix=$2 page out
    page=$root$prefix/share/man/man6/korvane.6.gz
    [ -f "$page" ] || { tree_fail "no manual page $page"; return; }
    out=$(zcat "$page" | mandoc -T lint -W warning 2>&1) || tree_fail "mandoc -T lint: $out"
    [ -z "$out" ] || tree_fail "mandoc -T lint: $out"
    out=$(zcat "$page" | groff -ww -man -z 2>&1)
    [ -z "$out" ] || tree_fail "groff -ww: $out"
    out=$(MANWIDTH=80 man -l "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || tree_fail "man -l: $out"
    grep -qF "$prefix/share/games/korvane" <<<"$(zcat "$page")" || tree_fail "the manual page does not name $prefix/share/games/korvane"
    out=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    for section in 'KEYS' 'GAMEPADS' 'FILES' 'EXIT STATUS'; do
        grep -q "^$section" <<<"$out" || tree_fail "the manual page has no $section section"
    done
    grep -q 'gamepads' <<<"$(sed -n '/^NAME/,/^SYNOPSIS/p' <<<"$out")" ||
        tree_fail "the manual page's name line does not mention gamepads"
    for key in Z X C F G Left Right Up Down End d-pad A B Y; do
        grep -qE "^ +$key +[a-z]" <<<"$out" || tree_fail "the manual page does not explain the key $key"
    done
    tree_ok "the manual page renders cleanly"
}
