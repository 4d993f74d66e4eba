#!/usr/bin/env python3
"""Key press to sound onset, measured at a PulseAudio null sink's monitor.

Run with DISPLAY and PULSE_SERVER set and the window that sounds on F active (see
key_to_sound.sh): records the null sink's monitor, presses F through XTest and finds each sound
in the recording, in three parts:
  - PRESSES presses, 0.7 s apart;
  - ROUNDS times, after 6 s of quiet (the game's device rests after 5), a round launched
    (R, as the game's Play! does to the sound board) and its first missile (F) a second later,
    then the round's end (E); and as many times the same quiet and F without a round;
  - HELD presses while the program is stopped (SIGSTOP) for 15 ms (or KEY_SOUND_HOLD_MS)
    every 170 ms, as a busy machine holds it back: a play is broken when it is not heard,
    heard 30 ms shorter or longer than the file, or silent for a millisecond where the file
    is loud.
Usage: key_to_sound.py PRESSER PID PREFIX PRESSES ROUNDS HELD REFERENCE_WAV
Prints one PREFIX_name=value line per figure, the delays themselves among them."""
import os
import signal
import statistics
import subprocess
import sys
import threading
import time
from types import SimpleNamespace

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import sound_recording as rec  # noqa: E402

SPACING_MS = 700  # each 0.5 s sound ends before the next press
QUIET_S = 6.0
# How long each hold lasts: 15 ms unless KEY_SOUND_HOLD_MS says otherwise.
HOLD_S, HOLD_EVERY_S = float(os.environ.get("KEY_SOUND_HOLD_MS", "15")) / 1000, 0.170


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def press(presser, key, count, spacing_ms=SPACING_MS):
    out = subprocess.run([presser, key, str(count), str(spacing_ms)], check=True, stdout=subprocess.PIPE, text=True)
    return [int(line) / 1e9 for line in out.stdout.split()]


class Holder(threading.Thread):
    """Stops and continues the process, HOLD_S every HOLD_EVERY_S, until told to end."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid, self.ending = pid, threading.Event()
        self.start()

    def run(self):
        while not self.ending.is_set():
            os.kill(self.pid, signal.SIGSTOP)
            time.sleep(HOLD_S)
            os.kill(self.pid, signal.SIGCONT)
            self.ending.wait(HOLD_EVERY_S - HOLD_S)

    def end(self):
        self.ending.set()
        self.join()
        os.kill(self.pid, signal.SIGCONT)


def loud_length_ms(reference):
    loud = [i for i, x in enumerate(reference) if abs(x) > rec.THRESHOLD]
    return (loud[-1] - loud[0]) / rec.RATE * 1000


def main():
    presser, pid, prefix = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    presses, rounds, held = (int(x) for x in sys.argv[4:7])
    reference = rec.wav_samples(sys.argv[7])
    # On PipeWire the recording asks for no smaller a graph than the program's own stream.
    latency = rec.PipeWireServer.RECORDING_LATENCY_MS if os.environ.get("KORVANE_SOUND_SERVER") == "pipewire" else 2
    recorder = rec.Recorder(SimpleNamespace(address=os.environ["PULSE_SERVER"], RECORDING_LATENCY_MS=latency))
    recorder.wait_until_recording()
    time.sleep(0.5)

    moments = press(presser, "f", presses)
    firsts, rested = [], []
    for _ in range(rounds):
        time.sleep(QUIET_S)
        press(presser, "r", 1)
        time.sleep(1.0)
        firsts += press(presser, "f", 1)
        time.sleep(SPACING_MS / 1000)
        press(presser, "e", 1)
        time.sleep(QUIET_S)
        rested += press(presser, "f", 1)
    holder = Holder(pid) if held else None
    held_moments = press(presser, "f", held) if held else []
    if holder:
        holder.end()
    time.sleep(1.0)
    recorder.stop()

    window = SPACING_MS / 1000
    heard = [f for f in rec.sounds_after(recorder, moments, window) if f]
    print(f"{prefix}_presses={len(moments)}")
    print(f"{prefix}_silent={len(moments) - len(heard)}")
    if heard:
        delays = [delay for delay, _ in heard]
        print(f"{prefix}_delays={','.join(f'{d:.1f}' for d in delays)}")
        print(f"{prefix}_ms_min={min(delays):.1f}")
        print(f"{prefix}_ms_median={statistics.median(delays):.1f}")
        print(f"{prefix}_ms_p95={percentile(delays, 95):.1f}")
    for name, group in (("round_first", firsts), ("rested", rested)):
        found = [f[0] for f in rec.sounds_after(recorder, group, window) if f]
        if group:
            print(f"{prefix}_{name}_delays={','.join(f'{d:.1f}' for d in found)}")
            print(f"{prefix}_{name}_silent={len(group) - len(found)}")
    if held_moments:
        samples, expected = recorder.samples(), loud_length_ms(reference)
        broken = 0
        for n, found in enumerate(rec.heard_after(recorder, held_moments, window)):
            gaps = rec.break_ups(samples, found[2], reference) if found else []
            if found is None or abs(found[1] - expected) > 30 or gaps:
                broken += 1
                what = "not heard" if found is None else (f"{found[1]:.0f} ms long of {expected:.0f}, silent at "
                                                           f"{', '.join(f'{g:.0f}' for g in gaps) or 'no point'} ms")
                print(f"{prefix}: held play {n + 1} broken: {what}", file=sys.stderr)
        print(f"{prefix}_held_plays={len(held_moments)}")
        print(f"{prefix}_held_broken={broken}")


if __name__ == "__main__":
    main()
