#!/usr/bin/env python3
"""How far apart the generated sounds are to the ear, as a distance between their spectrograms:
40 mel bands of log power, 46 ms frames every 12 ms, everything more than 60 dB below the
louder sound's loudest cell taken as that floor. The two are aligned in time by dynamic time
warping, which stretches either where that brings them closer, so two sounds that only differ
in pacing count as alike; the distance is the mean, along the best alignment, of the frames'
root-mean-square difference in dB. Prints every pair, closest first, and fails when two sounds
heard in battle are closer than MINIMUM_DB.
Usage: sound_distances.py GAME_FOLDER"""
import itertools
import os
import sys
import wave

import numpy as np

MINIMUM_DB = 7.0
BANDS, FRAME, HOP, FLOOR_DB = 40, 1024, 256, 60.0
BATTLE = ["Fire.Wav", "Hit.Wav", "ShHit.Wav", "Hit2.wav", "OverLoad.Wav", "ShHit2.wav"]
OTHERS = ["Start.Wav", "Ship1.Wav", "Ship2.Wav"]


def read(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit")
        samples = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(float) / 32768
        samples = samples.reshape(-1, w.getnchannels()).mean(axis=1)
        return samples, w.getframerate()


def mel(hz):
    return 2595 * np.log10(1 + hz / 700)


def spectrogram(samples, rate):
    """Frames × bands of log power (dB), the first frame centred on the first sample."""
    padded = np.concatenate([np.zeros(FRAME // 2), samples, np.zeros(FRAME)])
    window = np.hanning(FRAME)
    frames = np.array([padded[i:i + FRAME] * window for i in range(0, len(padded) - FRAME, HOP)])
    power = np.abs(np.fft.rfft(frames, axis=1)) ** 2
    hz = np.fft.rfftfreq(FRAME, 1 / rate)
    edges = 700 * (10 ** (np.linspace(mel(30), mel(rate / 2), BANDS + 2) / 2595) - 1)
    bank = np.zeros((BANDS, len(hz)))
    for k in range(BANDS):
        low, centre, high = edges[k:k + 3]
        bank[k] = np.clip(np.minimum((hz - low) / (centre - low), (high - hz) / (high - centre)), 0, None)
    return 10 * np.log10(power @ bank.T + 1e-12)


def distance(a, b):
    """Mean frame difference (dB) along the time warping that makes it least."""
    floor = max(a.max(), b.max()) - FLOOR_DB
    a, b = np.maximum(a, floor), np.maximum(b, floor)
    cost = np.sqrt(((a[:, None, :] - b[None, :, :]) ** 2).mean(axis=2))
    n, m = cost.shape
    total = np.full((n + 1, m + 1), np.inf)
    steps = np.zeros((n + 1, m + 1))
    total[0, 0] = 0
    for i in range(1, n + 1):
        for j in range(1, m + 1):
            before = min(((i - 1, j - 1), (i - 1, j), (i, j - 1)), key=lambda p: total[p])
            total[i, j] = total[before] + cost[i - 1, j - 1]
            steps[i, j] = steps[before] + 1
    return total[n, m] / steps[n, m]


def self_check():
    """The measure must tell a sound from a changed one and not from itself, or it proves nothing."""
    rate = 22050
    t = np.arange(int(0.3 * rate)) / rate
    tone = np.sin(2 * np.pi * 440 * t) * np.exp(-t / 0.1)
    noise = np.random.default_rng(1).uniform(-1, 1, len(t)) * np.exp(-t / 0.1)
    same = distance(spectrogram(tone, rate), spectrogram(tone, rate))
    apart = distance(spectrogram(tone, rate), spectrogram(noise, rate))
    assert same < 0.01, f"a sound is {same:.2f} dB from itself"
    assert apart > MINIMUM_DB, f"a tone and a noise burst are only {apart:.1f} dB apart"


def main():
    folder = sys.argv[1]
    self_check()
    grams = {name: spectrogram(*read(os.path.join(folder, name))) for name in BATTLE + OTHERS}
    pairs = sorted((distance(grams[a], grams[b]), a, b) for a, b in itertools.combinations(BATTLE + OTHERS, 2))
    failures = []
    for d, a, b in pairs:
        battle = a in BATTLE and b in BATTLE
        print(f"{d:5.1f} dB  {a} – {b}{'' if battle else '  (not both in battle)'}")
        if battle and d < MINIMUM_DB:
            failures.append(f"{a} and {b} are {d:.1f} dB apart, under {MINIMUM_DB:.0f} dB: a player may not tell them apart")
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
