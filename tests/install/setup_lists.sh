#!/usr/bin/env bash
# The set-up's package lists against this release's archive and the package's own needs: every
# name scripts/setup.sh would install has a candidate here (as apt-cache policy, which reads
# the archive's lists on this machine and needs no network, reports it), and every package
# debian/control builds with is in the set-up's build half, or in its test half where only the
# package's tests need it. Exits 77 (skipped) where apt has no lists of the archive at all.
# Usage: setup_lists.sh SOURCE_DIR
set -uo pipefail
source=$1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! ls /var/lib/apt/lists/*_Packages* >/dev/null 2>&1; then
    echo "apt has no lists of the archive here (apt-get update was never run): skipped"
    exit 77
fi
release=$(. /etc/os-release && echo "${PRETTY_NAME:-unknown}")

mapfile -t build < <(bash "$source/scripts/setup.sh" list-build)
mapfile -t test < <(bash "$source/scripts/setup.sh" list-test)
mapfile -t tools < <(bash "$source/scripts/setup.sh" list-tools)
[ "${#build[@]}" -gt 0 ] && [ "${#test[@]}" -gt 0 ] && [ "${#tools[@]}" -gt 0 ] ||
    fail "a list of the set-up is empty (build ${#build[@]}, test ${#test[@]}, tools ${#tools[@]})"

# apt-cache policy, asked once for every name, gives a block "NAME:" ... "Candidate: VERSION"
# for each name it knows ("(none)" where the archive lists it but cannot give it) and nothing
# for a name it does not know.
declare -A candidate=()
while read -r name version; do candidate[$name]=$version; done < <(
    apt-cache policy "${build[@]}" "${test[@]}" "${tools[@]}" 2>/dev/null |
        awk '/^[^ ]+:$/ {name = substr($1, 1, length($1) - 1)} $1 == "Candidate:" {print name, $2}')
without=()
for name in "${build[@]}" "${test[@]}" "${tools[@]}"; do
    version=${candidate[$name]:-}
    [ -n "$version" ] && [ "$version" != "(none)" ] || without+=("$name")
done
if [ "${#without[@]}" -gt 0 ]; then
    fail "$release's archive has no candidate for: ${without[*]}"
else
    echo "ok: all $(( ${#build[@]} + ${#test[@]} + ${#tools[@]} )) names of the set-up have a candidate in $release's archive"
fi

# Build-Depends, one name per entry: "name (>= v) <!nocheck>" gives name, and whether only
# the package's tests need it.
while read -r name profile; do
    [ "$name" = debhelper-compat ] && continue
    half=("${build[@]}")
    [ "$profile" = "<!nocheck>" ] && half=("${build[@]}" "${test[@]}")
    printf '%s\n' "${half[@]}" | grep -qxF "$name" ||
        fail "debian/control builds with $name, which the set-up's ${profile:+test or }build half does not install"
done < <(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$source/debian/control" | sed 's/^Build-Depends://; /^[A-Z]/d' |
    tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//' | awk 'NF {print $1, $2}')
[ "$failures" = 0 ] && echo "ok: every build dependency of the package is in the set-up" && exit 0
exit 1
