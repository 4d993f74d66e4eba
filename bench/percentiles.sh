#!/usr/bin/env bash
# Nearest-rank percentiles of the numbers on standard input, one a line, as name=value
# lines: PREFIX_min, PREFIX_median, and PREFIX_pNN for each NN given, then PREFIX_max and
# PREFIX_count.
#   percentiles.sh PREFIX [NN...]
set -euo pipefail
prefix=$1
shift
sort -g | awk -v prefix="$prefix" -v wanted="$*" '
  { x[++n] = $1 }
  END {
    if (n == 0) { printf "%s_count=0\n", prefix; exit }
    printf "%s_min=%.2f\n%s_median=%.2f\n", prefix, x[1], prefix, x[int((n + 1) / 2)]
    k = split(wanted, p, " ")
    for (i = 1; i <= k; i++) {
      r = p[i] / 100 * n; r = (r == int(r)) ? r : int(r) + 1
      printf "%s_p%s=%.2f\n", prefix, p[i], x[r < 1 ? 1 : r]
    }
    printf "%s_max=%.2f\n%s_count=%d\n", prefix, x[n], prefix, n
  }'
