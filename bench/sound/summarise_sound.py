#!/usr/bin/env python3
"""The key-to-sound figures of several runs (key_to_sound.sh's name=value lines, one file a
run) as one set: the delays of all runs pooled for the minimum, median and 95th percentile,
each with the range of the runs' own; the first sounds of rounds pooled (median, and the
range of them all); plays broken under holds, silent presses and the server queue's growths as the median of
the runs with their range; lines printed, summed.
Usage: summarise_sound.py RUN_FILE..."""
import statistics
import sys
from collections import defaultdict


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    runs = []
    for path in sys.argv[1:]:
        with open(path) as f:
            runs.append(dict(line.strip().split("=", 1) for line in f if "=" in line))
    prefixes = sorted({name.split("_sound_")[0] + "_sound" for run in runs for name in run if "_sound_" in name})
    for prefix in prefixes:
        mine = [run for run in runs if any(name.startswith(prefix + "_") for name in run)]

        def delays(run, name):
            text = run.get(f"{prefix}_{name}", "")
            return [float(x) for x in text.split(",") if x]

        per_run = [delays(run, "delays") for run in mine]
        pooled = [d for run in per_run for d in run]
        if pooled:
            for name, figure in (("min", min), ("median", statistics.median), ("p95", lambda v: percentile(v, 95))):
                each = [figure(run) for run in per_run if run]
                print(f"{prefix}_ms_{name}={figure(pooled):.1f}")
                print(f"{prefix}_ms_{name}_range={min(each):.1f}–{max(each):.1f}")
        for name in ("round_first", "rested"):
            pooled = [d for run in mine for d in delays(run, name + "_delays")]
            if pooled:
                print(f"{prefix}_{name}_ms={statistics.median(pooled):.1f}")
                print(f"{prefix}_{name}_ms_range={min(pooled):.1f}–{max(pooled):.1f}")
        for name in ("held_broken", "silent", "round_first_silent", "queue_growths_unheld", "queue_growths"):
            each = [int(run[f"{prefix}_{name}"]) for run in mine if f"{prefix}_{name}" in run]
            if each:
                print(f"{prefix}_{name}={statistics.median(each):g}")
                print(f"{prefix}_{name}_range={min(each)}–{max(each)}")
        print(f"{prefix}_presses={sum(int(run.get(prefix + '_presses', 0)) for run in mine)}")
        print(f"{prefix}_stderr_lines={sum(int(run.get(prefix + '_stderr_lines', 0)) for run in mine)}")


if __name__ == "__main__":
    main()
