#!/usr/bin/env python3
"""Key press to sound onset, measured at a PulseAudio null sink's monitor.

Run with DISPLAY and PULSE_SERVER set and the window that sounds on F active (see
key_to_sound.sh): records the null sink's monitor, presses F through XTest a number of times
and finds each sound in the recording.
Usage: key_to_sound.py PRESSER [PRESSES]   Prints one name=value line per figure."""
import os
import statistics
import subprocess
import sys
import time
from types import SimpleNamespace

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import sound_recording as rec  # noqa: E402

SPACING_MS = 800  # each 0.5 s sound ends before the next press


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    presser = sys.argv[1]
    presses = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    recorder = rec.Recorder(SimpleNamespace(address=os.environ["PULSE_SERVER"]))
    recorder.wait_until_recording()
    time.sleep(0.5)
    pressing = subprocess.run([presser, "f", str(presses), str(SPACING_MS)], check=True,
                              stdout=subprocess.PIPE, text=True)
    moments = [int(line) / 1e9 for line in pressing.stdout.split()]
    time.sleep(1.0)
    recorder.stop()
    heard = [f for f in rec.sounds_after(recorder, moments, SPACING_MS / 1000) if f]
    print(f"key_sound_presses={len(moments)}")
    print(f"key_sound_silent={len(moments) - len(heard)}")
    if heard:
        delays = [delay for delay, _ in heard]
        print(f"key_sound_ms_min={min(delays):.1f}")
        print(f"key_sound_ms_median={statistics.median(delays):.1f}")
        print(f"key_sound_ms_p95={percentile(delays, 95):.1f}")
        print(f"key_sound_heard_ms_min={min(length for _, length in heard):.0f}")
        print(f"key_sound_heard_ms_max={max(length for _, length in heard):.0f}")


if __name__ == "__main__":
    main()
