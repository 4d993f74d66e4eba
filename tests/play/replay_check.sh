#!/usr/bin/env bash
# Plays the recorded game twice, in two processes: both must end exactly as expected.
# A deliberate change of the rules is taken in with `make replay-expectation`.
set -uo pipefail
replay=$1 recording=$2 expected=$3
first=$("$replay" play "$recording") || exit 1
second=$("$replay" play "$recording") || exit 1
if [ "$first" != "$second" ]; then
    echo "The same recorded game ended differently in two runs:"
    diff <(echo "$first") <(echo "$second")
    exit 1
fi
if ! diff -u "$expected" <(echo "$first"); then
    echo "The recorded game no longer ends as expected (above: expected, then now)."
    echo "If the rules changed on purpose, run 'make replay-expectation' and review the diff."
    exit 1
fi
echo "The recorded game ends as expected, twice."
