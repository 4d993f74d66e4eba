#!/usr/bin/env bash
# The Debian package: laid out under /usr as Debian games are, every file of it owned by root,
# its dependencies worked out by dpkg-shlibdeps from the program's libraries, and lintian
# finding no error in it.
# Usage: package_contents.sh PACKAGE_DIR GAME_DIR (PACKAGE_DIR as build_package.sh left it)
source "$(dirname "$0")/installed_tree_lib.sh"
out=$1 game=$2
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] && [ -d "$out/root" ] || tree_abort "no package in $out (build_package.sh makes it)"
root=$out/root

tree_check_paths "$root" /usr
tree_check_data "$root" /usr "$game"
tree_check_desktop_entry "$root" /usr
tree_check_metainfo "$root" /usr
tree_check_icons "$root" /usr
tree_check_manual "$root" /usr

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = korvane ] || tree_fail "the package is called '$(field Package)'"
[ "$(field Section)" = games ] || tree_fail "the package's section is '$(field Section)', not games"
printf 'package %s, version %s, %s bytes\nDepends: %s\n' "$(field Package)" "$(field Version)" "$(stat -c %s "$deb")" "$(field Depends)"

# Each library the program is linked with comes from a package that Depends names, with the
# least version that dpkg-shlibdeps found.
depends=$(field Depends)
program=$root/usr/lib/games/korvane/korvane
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

not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || tree_fail "files of the package not owned by root: $not_root"
# The manual page compressed as Debian asks (gzip -9n: no name, no time stamp).
[ "$(zcat "$root/usr/share/man/man6/korvane.6.gz" | gzip -9n | cmp - "$root/usr/share/man/man6/korvane.6.gz" && echo same)" = same ] ||
    tree_fail "the manual page is not compressed with gzip -9n"

if command -v lintian >/dev/null; then
    report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'running with root privileges')
    status=$?
    printf 'lintian:\n%s\n' "${report:-(nothing to report)}"
    if grep -q '^E:' <<<"$report"; then
        tree_fail "lintian reports errors"
    else
        tree_ok "lintian reports no error"
    fi
else
    tree_fail "lintian is missing (scripts/setup.sh installs it)"
fi
tree_finish
