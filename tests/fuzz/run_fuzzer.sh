#!/usr/bin/env bash
# Fuzzes the picture loader for a fixed time from a fresh corpus of good BMPs.
# Exits 77 (skipped) when the fuzzer could not be built for want of clang.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
if [ ! -x "$fuzzer" ]; then
    echo "The picture fuzzer was not built (clang with libFuzzer is missing): skipped."
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
"$seeds" "$work/corpus"
cd "$work"
# A picture the game accepts is at most 8192 pixels a side; nothing may need gigabytes.
exec "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=1024 -malloc_limit_mb=512 -timeout=10 \
    -max_len=16384 -print_final_stats=1 corpus
