#!/usr/bin/env bash
# Builds the Debian package twice, from two scratch copies of the tree in two different folders
# (of different names and depths), with the same SOURCE_DATE_EPOCH, and compares each .deb of
# the two builds byte for byte. On a difference it names the files of the packages that differ.
# Usage: check_reproducible.sh WORK_DIR     (JOBS=N as for build_package.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# = 1 ] || { echo "usage: $0 WORK_DIR" >&2; exit 2; }
work=$(realpath -m "$1")
first=$work/first
second=$work/the/second/build

# The time of the changelog's last entry, as dpkg-buildpackage would take it.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH
echo "SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH ($(date -u -d "@$SOURCE_DATE_EPOCH"))"

rm -rf "$work"
start=$(date +%s)
bash "$root/scripts/build_package.sh" "$first" >/dev/null
bash "$root/scripts/build_package.sh" "$second" >/dev/null
echo "two builds, from $first and $second, in $(($(date +%s) - start)) s"

status=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    other=$second/$name
    if [ ! -f "$other" ]; then
        echo "DIFFERENT: $name was built only from $first"
        status=1
    elif cmp -s "$deb" "$other"; then
        echo "identical: $name ($(stat -c %s "$deb") bytes, sha256 $(sha256sum "$deb" | cut -c1-16)...)"
    else
        echo "DIFFERENT: $name"
        for build in first second; do
            mkdir -p "$work/unpacked/$build"
            dpkg-deb -R "$([ $build = first ] && echo "$deb" || echo "$other")" "$work/unpacked/$build/$name"
        done
        diff -rq "$work/unpacked/first/$name" "$work/unpacked/second/$name" | sed 's/^/  /' || true
        diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") | sed 's/^/  /' || true
        status=1
    fi
done
for deb in "$second"/*.deb; do
    [ -f "$first/$(basename "$deb")" ] || { echo "DIFFERENT: $(basename "$deb") was built only from $second"; status=1; }
done
[ $status = 0 ] && echo "reproducible: both builds made the same packages, byte for byte"
exit $status
