#!/usr/bin/env bash
# The tick rate and the gaps between ticks from a tick log (one wall-clock nanosecond stamp
# a line), over the window FROM_NS to TO_NS, as name=value lines.
#   tick_figures.sh TICK_LOG FROM_NS TO_NS
set -euo pipefail
here=$(dirname "$0")
# Stamps are taken relative to the window's start, so awk's doubles keep every nanosecond.
window=$(awk -v from="$2" -v to="$3" '$1 !~ /^#/ && $1 >= from && $1 <= to { printf "%.0f\n", $1 - from }' "$1" | sort -n)
[ -n "$window" ] || { echo "tick_rate=nan"; exit 0; }
awk 'NR == 1 { first = $1 } { last = $1; n = NR }
     END { printf "tick_rate=%.2f\n", (n - 1) / ((last - first) / 1e9) }' <<<"$window"
awk 'NR > 1 { print ($1 - last) / 1e6 } { last = $1 }' <<<"$window" | bash "$here/percentiles.sh" tick_gap_ms 99
