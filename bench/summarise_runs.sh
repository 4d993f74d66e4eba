#!/usr/bin/env bash
# The figures of several runs at one screen size (name=value lines, one file a run), as
# name@SIZE=MEDIAN and name@SIZE_range=LOWEST–HIGHEST lines: the median over the runs and
# their range.
#   summarise_runs.sh SIZE RUN_FILE...
set -euo pipefail
size=$1
shift
awk -F= -v size="$size" '
  $2 ~ /^-?[0-9.]+$/ { v[$1] = v[$1] " " $2; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    for (i = 1; i <= n; i++) {
      name = order[i]
      k = split(substr(v[name], 2), x, " ")
      for (a = 2; a <= k; a++) for (b = a; b > 1 && x[b - 1] + 0 > x[b] + 0; b--) { t = x[b]; x[b] = x[b - 1]; x[b - 1] = t }
      printf "%s@%s=%s\n%s@%s_range=%s–%s\n", name, size, x[int((k + 1) / 2)], name, size, x[1], x[k]
    }
  }' "$@"
