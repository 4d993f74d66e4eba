#!/usr/bin/env bash
# The program hardened as Debian hardens its programs, read from its ELF with readelf: a
# position-independent executable, full RELRO (read-only relocations bound at start), the
# stack protector and fortified libc calls; with SOURCE_DIR, no trace of that folder in it
# (-ffile-prefix-map), so that builds from two folders are the same program.
# Usage: elf_hardening.sh PROGRAM [SOURCE_DIR]
set -uo pipefail
program=$1 source=${2:-}
failures=0
[ -f "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }

headers=$(readelf -W --file-header --program-headers --dynamic "$program" 2>&1)
imports=$(readelf -W --dyn-syms "$program" 2>&1)
# what it is | what readelf shows it in | what shows it
while IFS='|' read -r what shown pattern; do
    if grep -qE "$pattern" <<<"${!shown}"; then
        printf 'ok: %s\n' "$what"
    else
        printf 'FAIL: %s: readelf shows no %s\n' "$what" "$pattern" >&2
        failures=$((failures + 1))
    fi
done <<'TABLE'
position-independent executable (PIE)|headers|\(FLAGS_1\).*PIE
read-only relocations (RELRO)|headers|GNU_RELRO
bound at start (BIND_NOW, with RELRO full RELRO)|headers|\(FLAGS\).*BIND_NOW|\(FLAGS_1\).* NOW
stack protector (-fstack-protector-strong)|imports|UND __stack_chk_fail@
fortified calls (-D_FORTIFY_SOURCE with optimisation)|imports|UND __[a-z0-9_]+_chk@
TABLE
printf '  fortified calls: %s\n' "$(grep -oE '__[a-z0-9_]+_chk@' <<<"$imports" | sort -u | tr -d @ | tr '\n' ' ')"

if [ -n "$source" ]; then
    source=$(realpath "$source")
    found=$(grep -c -F --binary-files=text "$source" "$program")
    if [ "$found" = 0 ]; then
        printf 'ok: the program holds no trace of its source folder %s\n' "$source"
    else
        printf 'FAIL: the program names its source folder %s (%s lines of it), -ffile-prefix-map is missing\n' \
            "$source" "$found" >&2
        failures=$((failures + 1))
    fi
fi
[ "$failures" = 0 ] || { echo "$failures check(s) failed for $program" >&2; exit 1; }
