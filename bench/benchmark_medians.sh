#!/usr/bin/env bash
# The medians of a Google Benchmark JSON report (run with repetitions), as name=value lines
# in the benchmark's own time unit, e.g. BM_PaintBattleFrame/1280/800=0.151 (ms).
#   benchmark_medians.sh REPORT.json
set -euo pipefail
awk '
  /"name":/ { name = $2; gsub(/[",]/, "", name) }
  /"real_time":/ { time = $2; gsub(/,/, "", time) }
  /"time_unit":/ && name ~ /_median$/ { sub(/_median$/, "", name); printf "%s=%.4g\n", name, time }
' "$1"
