#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder of its own (the build's
# own package and files stay as they are) and unpacks it with dpkg-deb -x into OUT/root, for
# the tests that look at it and play from it.
# Usage: build_package.sh BUILD_DIR OUT_DIR
set -uo pipefail
build=$1 out=$2

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log" 2>&1; then
    echo "FAIL: cpack failed: $(tail -n 20 "$out/cpack.log")" >&2
    exit 1
fi
debs=("$out"/cpack/*.deb)
if [ "${#debs[@]}" != 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: cpack made no single package: ${debs[*]}" >&2
    exit 1
fi
mv "${debs[0]}" "$out/"
rm -rf "$out/cpack"
deb=$(ls "$out"/*.deb)
dpkg-deb -x "$deb" "$out/root" || { echo "FAIL: dpkg-deb -x $deb failed" >&2; exit 1; }
echo "built and unpacked $(basename "$deb") ($(stat -c %s "$deb") bytes)"
