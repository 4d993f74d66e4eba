#!/usr/bin/env bash
# Key-to-frame latencies from the frame probe's "key LATENCY_NS MOVED" lines on standard
# input, as name=value lines: their median and 95th percentile in milliseconds, and how many
# of the frames showed player 1's ship moved.
set -euo pipefail
lines=$(cat)
echo "key_moved=$(awk '{ moved += $3 } END { print moved + 0 }' <<<"$lines")"
awk 'NF { print $2 / 1e6 }' <<<"$lines" | bash "$(dirname "$0")/percentiles.sh" key_ms 95
