#!/usr/bin/env bash
# Prints the table of measured figures against their goals, as Markdown, from name=value
# lines (the benchmarks' medians and measure_program.sh's figures) in FIGURES.
#   report.sh FIGURES
set -euo pipefail
awk -F= '
  { v[$1] = $2 }
  # kind: "max" passes at or below the goal, "near" within tolerance of it.
  function row(figure, name, unit, kind, goal, goalText,   x, ok) {
    if (!(name in v) || v[name] == "nan" || v[name] == "") { printf "| %s | not measured | %s | miss |\n", figure, goalText; return }
    x = v[name] + 0
    ok = kind == "near" ? (x - goal <= tolerance && goal - x <= tolerance) : x <= goal
    printf "| %s | %s %s | %s | %s |\n", figure, v[name], unit, goalText, ok ? "pass" : "miss"
  }
  END {
    print "| figure | measured | goal | result |"
    print "|---|---|---|---|"
    row("one tick of the rules, both ships firing, both missiles in flight (median)", "BM_TickBothFiringMissilesInFlight", "ns", "max", 200, "≤ 200 ns")
    row("a whole scripted game, rules only: player 1 destroys both of player 2'"'"'s ships (median)", "BM_WholeScriptedGame", "ms", "max", 5, "≤ 5 ms")
    row("painting a battle frame in flight at 1280 × 800 (median)", "BM_PaintBattleFrame/1280/800", "ms", "max", 1.0, "≤ 1.0 ms")
    row("painting a battle frame in flight at 1920 × 1080 (median)", "BM_PaintBattleFrame/1920/1080", "ms", "max", 2.0, "≤ 2.0 ms")
    tolerance = 0.1
    row("tick rate of the program in battle, over 10 s", "tick_rate", "ticks/s", "near", 60.0, "60.0 ± 0.1 ticks/s")
    row("gap between two ticks, 99th percentile", "tick_gap_ms_p99", "ms", "max", 17.5, "≤ 17.5 ms")
    row("CPU of the program in battle", "battle_cpu_percent", "% of a core", "max", 5, "≤ 5%")
    row("CPU of the program on the selection screen", "selection_cpu_percent", "% of a core", "max", 1, "≤ 1%")
    row("key press to the frame that shows it, median", "key_ms_median", "ms", "max", 9, "≤ 9 ms")
    row("key press to the frame that shows it, 95th percentile", "key_ms_p95", "ms", "max", 17, "≤ 17 ms")
    row("CPU of the program in battle, two pads plugged in and polled", "pad_battle_cpu_percent", "% of a core", "max", 5, "≤ 5%")
    row("pad press to the frame that shows it, median", "pad_ms_median", "ms", "max", 9, "≤ 9 ms")
    row("pad press to the frame that shows it, 95th percentile", "pad_ms_p95", "ms", "max", 17, "≤ 17 ms")
    row("start to the splash screen shown", "splash_ms", "ms", "max", 300, "≤ 300 ms")
    row("Play! to the battle screen shown", "battle_shown_ms", "ms", "max", 150, "≤ 150 ms")
    row("Play! to the round'"'"'s first tick", "round_first_tick_ms", "ms", "max", 1500, "≤ 1500 ms")
    row("peak memory in battle (VmHWM)", "battle_vmhwm_mb", "MB", "max", 60, "≤ 60 MB")
  }' "$1"
