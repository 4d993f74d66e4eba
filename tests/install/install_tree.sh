#!/usr/bin/env bash
# make install into a scratch root, under the default prefix: every file in its place, the menu
# entry and the metadata valid, each icon a PNG of its size, the manual page clean; then make
# uninstall, which takes all of it away, and the folders the installation made, but leaves
# what was there before.
# Usage: install_tree.sh BUILD_DIR GAME_DIR SCRATCH_DIR (KORVANE_HOMEPAGE: the build's web page)
source "$(dirname "$0")/installed_tree_lib.sh"
build=$1 game=$2 scratch=$3
prefix=/usr/local

rm -rf "$scratch"
mkdir -p "$scratch/saved"
# The build tree's record of a real installation is put back at the end, for its make uninstall.
for record in install_manifest.txt install_folders.txt; do
    [ -f "$build/$record" ] && mv "$build/$record" "$scratch/saved/"
done
restore_records() {
    rm -f "$build/install_manifest.txt" "$build/install_folders.txt"
    cp "$scratch/saved/"* "$build/" 2>/dev/null
    rm -rf "$scratch"
}
trap restore_records EXIT
# Folders that were there before the installation: the menu entries' and a manual section.
mkdir -p "$scratch/root$prefix/share/applications" "$scratch/root$prefix/share/man/man6"

DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    tree_abort "cmake --install failed: $(tail -n 5 "$scratch/install.log")"

tree_check_paths "$scratch/root" "$prefix"
tree_check_data "$scratch/root" "$prefix" "$game"
tree_check_desktop_entry "$scratch/root" "$prefix"
tree_check_metainfo "$scratch/root" "$prefix" "${KORVANE_HOMEPAGE:-}"
tree_check_icons "$scratch/root" "$prefix"
tree_check_manual "$scratch/root" "$prefix"
tree_check_copyright "$scratch/root" "$prefix"
# Another program's menu entry, which make uninstall must leave alone.
echo '[Desktop Entry]' >"$scratch/root$prefix/share/applications/other.desktop"

DESTDIR="$scratch/root" cmake --build "$build" --target uninstall >"$scratch/uninstall.log" 2>&1 ||
    tree_fail "make uninstall failed: $(tail -n 5 "$scratch/uninstall.log")"
left=$(cd "$scratch/root" && find . -mindepth 1 | sort)
expected=$(printf '%s\n' ./usr ./usr/local ./usr/local/share ./usr/local/share/applications \
    ./usr/local/share/applications/other.desktop ./usr/local/share/man ./usr/local/share/man/man6 | sort)
if [ "$left" = "$expected" ]; then
    tree_ok "make uninstall took away every file and folder of the installation, and left what was there before"
else
    tree_fail "after make uninstall the root holds: $(diff <(echo "$expected") <(echo "$left") | grep '^[<>]' | tr '\n' ' ')"
fi
# Another prefix, and the paths written into the files follow it.
DESTDIR="$scratch/other" cmake --install "$build" --prefix /opt/korvane >>"$scratch/install.log" 2>&1 ||
    tree_abort "cmake --install --prefix /opt/korvane failed"
tree_check_paths "$scratch/other" /opt/korvane
tree_check_desktop_entry "$scratch/other" /opt/korvane

tree_finish
