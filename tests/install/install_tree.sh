#!/usr/bin/env bash
# make install into a scratch root, under the default prefix: every file in its place, the menu
# entry and the metadata valid, each icon a PNG of its size, the manual page clean.
# Usage: install_tree.sh BUILD_DIR GAME_DIR SCRATCH_DIR
source "$(dirname "$0")/installed_tree_lib.sh"
build=$1 game=$2 scratch=$3
prefix=/usr/local

rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch/root" cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    tree_abort "cmake --install failed: $(tail -n 5 "$scratch/install.log")"

tree_check_paths "$scratch/root" "$prefix"
tree_check_data "$scratch/root" "$prefix" "$game"
tree_check_desktop_entry "$scratch/root" "$prefix"
tree_check_metainfo "$scratch/root" "$prefix"
tree_check_icons "$scratch/root" "$prefix"
tree_check_manual "$scratch/root" "$prefix"
# Another prefix, and the paths written into the files follow it.
DESTDIR="$scratch/other" cmake --install "$build" --prefix /opt/korvane >>"$scratch/install.log" 2>&1 ||
    tree_abort "cmake --install --prefix /opt/korvane failed"
tree_check_paths "$scratch/other" /opt/korvane
tree_check_desktop_entry "$scratch/other" /opt/korvane

rm -rf "$scratch"
tree_finish
