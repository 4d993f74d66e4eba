#!/usr/bin/env bash
# Runs the tests of a build tree: run_ctest.sh BUILD_DIR SLOTS [ctest options...].
# Under CI (CI=true) a test that was skipped (exit status 77, or a GoogleTest case that
# skipped itself) fails the run as a failed test would: CI's machine has what every test needs,
# and a test that cannot run there checks nothing.
set -uo pipefail
build=$1 slots=$2
shift 2
mkdir -p "$build/Testing"
log=$build/Testing/run_ctest.log
(cd "$build" && ctest --output-on-failure -j "$slots" "$@") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
case ${CI:-} in true | TRUE | True | 1) under_ci=yes ;; *) under_ci="" ;; esac
if [ -n "$under_ci" ]; then
    skipped=$(sed -n '/^The following tests did not run:/,/^[^[:space:]]/p' "$log" | grep '(Skipped)$')
    if [ -n "$skipped" ]; then
        echo "Under CI a skipped test is a failed test. Skipped in $build:"
        printf '%s\n' "$skipped"
        status=1
    fi
fi
exit "$status"
