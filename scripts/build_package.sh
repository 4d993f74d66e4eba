#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage -us -uc -b from a scratch copy of this source
# tree in OUT_DIR/korvane, so that the build's outputs, which dpkg-buildpackage writes into the
# parent folder, land in OUT_DIR and nowhere else: the .deb, the -dbgsym .deb, .buildinfo and
# .changes. The copy holds what git tracks and what it does not ignore (the whole tree, less
# the build folders, outside a git clone). The build's log is OUT_DIR/build.log.
# Usage: build_package.sh OUT_DIR     (JOBS=N sets the build's parallel jobs, 4 unless told)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# = 1 ] || { echo "usage: $0 OUT_DIR" >&2; exit 2; }
out=$(realpath -m "$1")
src=$out/korvane

rm -rf "$out"
mkdir -p "$src"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
        tar -C "$root" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$src" -xf -
else
    tar -C "$root" --exclude=./build --exclude='./build-*' --exclude='./obj-*' --exclude=./.git \
        -cf - . | tar -C "$src" -xf -
fi

echo "Building the Debian package in $src (log: $out/build.log) ..."
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-4}"
if ! (cd "$src" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1; then
    tail -n 30 "$out/build.log" >&2
    echo "dpkg-buildpackage failed: see $out/build.log" >&2
    exit 1
fi
rm -rf "$src"
ls "$out"/*.deb
