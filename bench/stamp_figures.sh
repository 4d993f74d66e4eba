#!/usr/bin/env bash
# The rate of events and the gaps between them from nanosecond stamps, one a line (a frame
# log of korvane_x_measure, a tick log of the probes), as name=value lines: PREFIX_rate (a
# second) and PREFIX_gap_ms_* (see percentiles.sh). With FROM_NS and TO_NS only the stamps
# between them count.
#   stamp_figures.sh STAMPS PREFIX [FROM_NS TO_NS]
set -euo pipefail
here=$(dirname "$0")
prefix=$2
from=${3:-0} to=${4:-9e18}
# Stamps are taken relative to the first, so awk's doubles keep every nanosecond.
window=$(awk -v from="$from" -v to="$to" '$1 !~ /^#/ && $1 >= from + 0 && $1 <= to + 0 { print $1 }' "$1" | sort -n |
  awk 'NR == 1 { first = $1 } { printf "%.0f\n", $1 - first }')
[ -n "$window" ] || { echo "${prefix}_rate=nan"; exit 0; }
awk -v p="$prefix" 'NR == 1 { first = $1 } { last = $1; n = NR }
     END { printf "%s_rate=%.2f\n", p, (n > 1 ? (n - 1) / ((last - first) / 1e9) : 0) }' <<<"$window"
awk 'NR > 1 { print ($1 - last) / 1e6 } { last = $1 }' <<<"$window" | bash "$here/percentiles.sh" "${prefix}_gap_ms" 99
