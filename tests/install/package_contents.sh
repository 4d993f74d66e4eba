#!/usr/bin/env bash
# The Debian package as dpkg-buildpackage built it: laid out under /usr as Debian games are,
# every file of it owned by root, its dependencies worked out by dpkg-shlibdeps from the
# program's libraries, its program hardened and stripped of .comment with the debug
# information in the -dbgsym package, and lintian --pedantic finding no error or warning in
# either package, nor a note on hardening or an unneeded section.
# Usage: package_contents.sh PACKAGE_DIR GAME_DIR (PACKAGE_DIR as build_package.sh left it)
source "$(dirname "$0")/installed_tree_lib.sh"
out=$1 game=$2
deb=$(ls "$out"/dpkg/korvane_*.deb 2>/dev/null | head -n 1)
dbgsym=$(ls "$out"/dpkg/korvane-dbgsym_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -d "$out/root" ] || tree_abort "no package in $out/dpkg (build_package.sh makes it)"
root=$out/root
program=$root/usr/lib/games/korvane/korvane

tree_check_paths "$root" /usr
tree_check_data "$root" /usr "$game"
tree_check_desktop_entry "$root" /usr
# debian/rules gives the build the Homepage of debian/control, when it names one.
tree_check_metainfo "$root" /usr "$(dpkg-deb -f "$deb" Homepage)"
tree_check_icons "$root" /usr
tree_check_manual "$root" /usr
tree_check_copyright "$root" /usr

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = korvane ] || tree_fail "the package is called '$(field Package)'"
[ "$(field Section)" = games ] || tree_fail "the package's section is '$(field Section)', not games"
# Not "field Description | grep -q": grep ends at the first match, the writer then dies of
# SIGPIPE, and under pipefail the pipeline fails although the word is there.
grep -qi gamepad <<<"$(field Description)" || tree_fail "the package's description does not mention gamepads"
printf 'package %s, version %s, %s bytes\nDepends: %s\n' "$(field Package)" "$(field Version)" "$(stat -c %s "$deb")" "$(field Depends)"

# Each library the program is linked with comes from a package that Depends names, with the
# least version that dpkg-shlibdeps found.
depends=$(field Depends)
while read -r library; do
    path=$(ldconfig -p | awk -v lib="$library" '$1 == lib && /x86-64|x86_64/ {print $NF; exit}')
    [ -n "$path" ] || path=$(ldconfig -p | awk -v lib="$library" '$1 == lib {print $NF; exit}')
    [ -n "$path" ] || { tree_fail "the program needs $library, which is not installed here"; continue; }
    owner=""
    for candidate in "$path" "$(realpath "$path")" "/usr${path#/usr}" "${path#/usr}"; do
        owner=$(dpkg -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1) && [ -n "$owner" ] && break
    done
    [ -n "$owner" ] || { tree_fail "no Debian package holds $path"; continue; }
    entry=$(awk -v RS=', *' -v owner="$owner" 'index($0, owner " (>= ") == 1' <<<"$depends")
    if [ -n "$entry" ]; then
        tree_ok "$library: Depends has $entry"
    else
        tree_fail "the program needs $library of $owner, which Depends does not name with a version: $depends"
    fi
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

# The screens are laid out for Liberation Sans; in DejaVu Sans, the other face every system
# has, their longer lines are clipped. So the face comes with the game, recommends or not.
awk -v RS=', *' '$1 == "fonts-liberation2" {found = 1} END {exit !found}' <<<"$depends" &&
    tree_ok "Depends has fonts-liberation2, the face the screens are laid out for" ||
    tree_fail "Depends does not name fonts-liberation2, the face the screens are laid out for: $depends"

not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || tree_fail "files of the package not owned by root: $not_root"
# The manual page compressed as Debian asks (gzip -9n: no name, no time stamp).
[ "$(zcat "$root/usr/share/man/man6/korvane.6.gz" | gzip -9n | cmp - "$root/usr/share/man/man6/korvane.6.gz" && echo same)" = same ] ||
    tree_fail "the manual page is not compressed with gzip -9n"

# The packaged program: hardened, stripped of .comment, its debug information in -dbgsym under
# its build id.
if out_elf=$(bash "$TREE_DIR/elf_hardening.sh" "$program" 2>&1); then
    tree_ok "the packaged program is hardened: $(grep -c '^ok:' <<<"$out_elf") checks"
else
    tree_fail "the packaged program is not hardened: $out_elf"
fi
grep -qF ' .comment ' <<<"$(readelf -SW "$program")" && tree_fail "the packaged program keeps its .comment section"
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: *//p')
if [ -z "$dbgsym" ]; then
    tree_fail "no -dbgsym package beside $(basename "$deb")"
elif [ -z "$build_id" ]; then
    tree_fail "the packaged program has no build id"
elif grep -qF "./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" <<<"$(dpkg-deb -c "$dbgsym")"; then
    tree_ok "$(basename "$dbgsym") holds the program's debug information (build id $build_id)"
else
    tree_fail "$(basename "$dbgsym") holds no debug file for build id $build_id: $(dpkg-deb -c "$dbgsym" | awk '{print $6}' | grep debug | tr '\n' ' ')"
fi

# lintian on the .changes checks both packages together (and the .buildinfo).
changes=$(ls "$out"/dpkg/korvane_*.changes 2>/dev/null | head -n 1)
if ! command -v lintian >/dev/null; then
    tree_fail "lintian is missing (scripts/setup.sh test installs it)"
elif [ -z "$changes" ]; then
    tree_fail "no .changes beside the packages in $out/dpkg"
else
    # lintian runs AppStream's validator too: with no homepage given, its one warning is the
    # one the metadata's own check above allowed.
    homepage_warning="-"
    [ "$TREE_HOMEPAGE_MISSING" = yes ] &&
        homepage_warning='W: korvane: appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
    report=$(lintian --pedantic --display-info "$changes" 2>&1 | grep -v 'running with root privileges')
    printf 'lintian --pedantic --display-info %s:\n%s\n' "$(basename "$changes")" "${report:-(nothing to report)}"
    if ! grep -q 'korvane-dbgsym' "$changes"; then
        tree_fail "$(basename "$changes") does not list the -dbgsym package"
    elif grep -E '^[EW]:' <<<"$report" | grep -qvxF "$homepage_warning"; then
        tree_fail "lintian reports errors or warnings"
    elif grep -qE ': (hardening-[a-z-]+|binary-has-unneeded-section) ' <<<"$report"; then
        tree_fail "lintian notes missing hardening or an unneeded section"
    else
        but=""
        grep -qxF "$homepage_warning" <<<"$report" && but=" but the missing homepage's"
        tree_ok "lintian --pedantic reports no error, no warning$but and no note on hardening on both packages"
    fi
fi
tree_finish
