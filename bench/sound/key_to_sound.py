#!/usr/bin/env python3
"""Key press to sound onset, measured at a PulseAudio null sink's monitor.

Run with DISPLAY and PULSE_SERVER set, the window that sounds on F active (see key_to_sound.sh):
records the null sink's monitor, presses F through XTest a number of times and finds each
sound's onset in the recording. The recording's sample clock is tied to the monotonic clock by
the earliest arrival of its samples, so an onset's time is where the server rendered it.
Usage: key_to_sound.py PRESSER [PRESSES]
Prints one line per figure: name, value.
"""
import statistics
import subprocess
import sys
import threading
import time

RATE = 44100
PRESSES = int(sys.argv[2]) if len(sys.argv) > 2 else 30
SPACING = 0.8  # seconds between presses: each 0.5 s sound ends before the next starts
THRESHOLD = 300


class Recorder(threading.Thread):
    def __init__(self):
        super().__init__(daemon=True)
        self.proc = subprocess.Popen(
            ["parec", "--device=korvane_null.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=2"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.data = bytearray()
        self.arrivals = []  # (monotonic time, samples received by then)
        self.lock = threading.Lock()

    def run(self):
        while True:
            chunk = self.proc.stdout.read1(4096)
            arrived = time.monotonic()
            if not chunk:
                return
            with self.lock:
                self.data += chunk
                self.arrivals.append((arrived, len(self.data) // 2))

    def samples(self):
        with self.lock:
            raw = bytes(self.data[: len(self.data) // 2 * 2])
            return memoryview(raw).cast("h")

    def origin_near(self, moment):
        """Monotonic time of sample 0 as seen from the second after `moment`: the earliest
        arrival of a sample there, less its place. Taken locally, since the server's sample
        clock drifts against the machine's by about a millisecond a second."""
        with self.lock:
            near = [t - n / RATE for t, n in self.arrivals if moment <= t <= moment + 1.0]
        return min(near)


def find_onset(samples, begin, end):
    """The first loud sample after at least 10 ms of silence: a sound still ringing from before
    the press is not taken for this press's sound."""
    quiet = 0
    for i in range(begin, end):
        if abs(samples[i]) > THRESHOLD:
            if quiet >= RATE // 100:
                return i
            quiet = 0
        else:
            quiet += 1
    return None


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    presser = sys.argv[1]
    recorder = Recorder()
    recorder.start()
    time.sleep(1.0)
    pressing = subprocess.run([presser, "f", str(PRESSES), str(int(SPACING * 1000))], check=True,
                              stdout=subprocess.PIPE, text=True)
    presses = [int(line) / 1e9 for line in pressing.stdout.split()]
    time.sleep(1.0)
    recorder.proc.terminate()
    recorder.join(timeout=2)
    samples = recorder.samples()

    latencies, lengths, silent = [], [], 0
    for n, pressed in enumerate(presses):
        origin = recorder.origin_near(pressed)
        begin = max(0, int((pressed - origin) * RATE))
        end = int(((presses[n + 1] if n + 1 < len(presses) else pressed + SPACING) - origin) * RATE)
        end = min(end, len(samples))
        onset = find_onset(samples, begin, end)
        if onset is None:
            silent += 1
            continue
        last = max(i for i in range(onset, end) if abs(samples[i]) > THRESHOLD)
        latencies.append((origin + onset / RATE - pressed) * 1000)
        lengths.append((last - onset) / RATE * 1000)

    print(f"presses {len(presses)}")
    print(f"silent {silent}")
    if latencies:
        print(f"latency_min_ms {min(latencies):.1f}")
        print(f"latency_median_ms {statistics.median(latencies):.1f}")
        print(f"latency_p95_ms {percentile(latencies, 95):.1f}")
        print(f"heard_min_ms {min(lengths):.0f}")
        print(f"heard_max_ms {max(lengths):.0f}")


if __name__ == "__main__":
    main()
