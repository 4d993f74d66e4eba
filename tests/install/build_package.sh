#!/usr/bin/env bash
# Builds the Debian package of this source tree as make package does, through dpkg-buildpackage
# from a scratch copy, into a scratch folder of its own (the build tree and the folder above the
# source stay as they are), and unpacks the game's package with dpkg-deb -x into OUT/root, for
# the tests that look at it and play from it.
# Usage: build_package.sh SOURCE_DIR OUT_DIR
set -uo pipefail
source_dir=$1 out=$2

# What dpkg-buildpackage would have left beside the source, had it built in the source itself.
outputs_above() { ls -A "$(dirname "$(realpath "$source_dir")")" | grep -E '^korvane.*\.(deb|ddeb|changes|buildinfo)$'; }
before=$(outputs_above)

rm -rf "$out"
mkdir -p "$(dirname "$out")"
if ! JOBS=${JOBS:-4} bash "$source_dir/scripts/build_package.sh" "$out/dpkg" >"$out.log" 2>&1; then
    echo "FAIL: the package build failed: $(tail -n 30 "$out.log")" >&2
    exit 1
fi
mv "$out.log" "$out/dpkg/"
debs=("$out"/dpkg/korvane_*.deb)
if [ "${#debs[@]}" != 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: dpkg-buildpackage made no single game package: $(ls "$out/dpkg")" >&2
    exit 1
fi
if [ "$(outputs_above)" != "$before" ]; then
    echo "FAIL: the package build left files in the folder above the source: $(outputs_above)" >&2
    exit 1
fi
dpkg-deb -x "${debs[0]}" "$out/root" || { echo "FAIL: dpkg-deb -x ${debs[0]} failed" >&2; exit 1; }
for deb in "$out"/dpkg/*.deb; do echo "built $(basename "$deb") ($(stat -c %s "$deb") bytes)"; done
