#!/usr/bin/env bash
# Prints the table of measured figures against their goals, as Markdown, from name=value
# lines in FIGURES (the benchmarks' medians, the summaries of the screen runs) and the rows of
# each ROWS file, in order. A row is "name | figure | unit | kind | goal | goal's text", where
# kind is "max" (passes at or below the goal), "near TOLERANCE" (within it of the goal) or
# "info" (no goal: shown for what it explains). A name holding "@SIZE" stands for one row
# for each screen size of $BENCH_SIZES (WxH@N: at scale N); a figure with a name_range gets its range shown.
#   report.sh FIGURES ROWS...
set -euo pipefail
figures=$1
shift
awk -v sizes="${BENCH_SIZES:-}" '
  FILENAME == ARGV[1] { i = index($0, "="); if (i) v[substr($0, 1, i - 1)] = substr($0, i + 1); next }
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  function row(name, figure, unit, kind, goal, goalText,   x, ok, shown, result, tolerance) {
    if (!(name in v) || v[name] == "nan" || v[name] == "") { shown = "not measured"; result = kind == "info" ? "" : "miss" }
    else {
      x = v[name] + 0
      shown = v[name] " " unit
      if ((name "_range") in v) shown = shown " (" v[name "_range"] ")"
      if (kind == "info") result = ""
      else {
        if (kind ~ /^near/) { tolerance = substr(kind, 6) + 0; ok = x - goal <= tolerance && goal - x <= tolerance }
        else ok = x <= goal + 0
        result = ok ? "pass" : "miss"
      }
    }
    printf "| %s | %s | %s | %s |\n", figure, shown, kind == "info" ? "—" : goalText, result
  }
  FNR == 1 && !header { print "| figure | measured | goal | result |"; print "|---|---|---|---|"; header = 1 }
  /^#/ || NF == 0 { next }
  {
    n = split($0, f, "|")
    for (k = 1; k <= n; k++) f[k] = trim(f[k])
    if (f[1] !~ /@SIZE/) { row(f[1], f[2], f[3], f[4], f[5], f[6]); next }
    m = split(sizes, s, " ")
    for (k = 1; k <= m; k++) {
      name = f[1]; sub(/@SIZE/, "@" s[k], name)
      label = s[k]; sub(/x/, " × ", label); sub(/@/, " at scale ", label)
      row(name, f[2] " at " label, f[3], f[4], f[5], f[6])
    }
  }' "$figures" "$@"
