#!/usr/bin/env python3
"""The game's sound as a player hears it, at a private PulseAudio null sink: every play of a
long game heard in full, unbroken and on time, two plays of one sound summed, a play asked
for while the server is stopped never heard late, and a sound server that is killed and comes
back, or comes up only after the game has started.
The killed server is tried twice: as SDL finds the server by itself, and where SDL is told to
use ALSA (whose plugin for the server would write its own complaint to standard error).
Usage: sound_test.py CASE PLAYER GAME_FOLDER SCRATCH
       (CASE: lasting, after_silence, held_open, overlap, stalled, restart, restart_alsa, late, flapping,
        slow_device, slow_server, held_back)"""
import contextlib
import os
import random
import signal
import struct
import subprocess
import sys
import time
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import sound_recording as rec  # noqa: E402

ON_TIME_MS = 100  # a sound is on time when it is heard this soon after its call

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def loud_length_ms(path):
    """How long the file itself stays above the loudness the recording is read with."""
    with wave.open(path) as w:
        frames = w.readframes(w.getnframes())
        rate, width = w.getframerate(), w.getsampwidth()
    if width == 2:
        samples = struct.unpack(f"<{len(frames) // 2}h", frames)
    else:
        samples = [(b - 128) * 256 for b in frames]
    loud = [i for i, x in enumerate(samples) if abs(x) > rec.THRESHOLD]
    return (loud[-1] - loud[0]) / rate * 1000


def write_noise(path, seconds):
    """Steady noise: two plays of it overlapping are louder, by a factor of about 1.4, only if
    they are summed."""
    generator = random.Random(7)
    frames = b"".join(struct.pack("<h", generator.randint(-8000, 8000)) for _ in range(int(rec.RATE * seconds)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rec.RATE)
        w.writeframes(frames)


class Player:
    def __init__(self, player, folder, server, name, count, spacing_ms, wait=True, hold_open=False, driver=None,
                 opening_ms=0, ring_out_ms=0):
        env = dict(os.environ, **server.client_env())
        if ring_out_ms:
            env["KORVANE_SOUND_RING_OUT_MS"] = str(ring_out_ms)
        if opening_ms:
            env["KORVANE_SOUND_OPENING_MS"] = str(opening_ms)
        if driver:
            env["SDL_AUDIODRIVER"] = driver
        if not wait:
            env["KORVANE_SOUND_NO_WAIT"] = "1"
        if hold_open:
            env["KORVANE_SOUND_HOLD_OPEN"] = "1"
        # A count of 0 plays until finish(), which closes the player's standard input.
        self.proc = subprocess.Popen([player, name, str(count), str(spacing_ms)], cwd=folder, env=env,
                                     stdin=subprocess.PIPE if count == 0 else subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.calls = []
        self.opens = None  # times the device was opened, once finished
        self.board = ""  # what the sound board counted, once finished

    def next_call(self):
        """Waits for the next play to be asked for; its monotonic time."""
        self.calls.append(int(self.proc.stdout.readline()) / 1e9)
        return self.calls[-1]

    def finish(self):
        out, err = self.proc.communicate(timeout=120)
        check(self.proc.returncode == 0, f"the player ended with status {self.proc.returncode}")
        check(err == "", f"the game's sound said something: {err.strip()[:300]}")
        lines = out.splitlines()
        if lines and lines[-1].startswith("opens "):
            self.board = lines.pop()
            self.opens = int(self.board.split()[1])
        return self.calls + [int(line) / 1e9 for line in lines]


@contextlib.contextmanager
def recording(scratch):
    """A server of its own with its null sink's monitor recorded; the recording is stopped
    before the body's checks read it, and the server goes afterwards."""
    server = rec.new_server(os.path.join(scratch, "pulse"))
    server.start()
    try:
        recorder = rec.Recorder(server)
        recorder.wait_until_recording()
        yield server, recorder
    finally:
        server.kill()


def detector_finds_break_ups(reference):
    """The break-up check itself, on the file as if heard whole, with a millisecond of it
    silenced, and with a quiet part of its own: it must tell them apart, or it proves nothing."""
    start = rec.first_loud(reference)
    whole = [0] * 1000 + reference[start:]
    at = 1000 + len(whole) // 3
    broken = whole[:at] + [0] * rec.GAP_SAMPLES + whole[at + rec.GAP_SAMPLES:]
    quieted = reference[:start + at] + [0] * 400 + reference[start + at + 400:]
    check(rec.break_ups(whole, 1000, reference) == [], "the break-up check finds a gap in a whole sound")
    check(len(rec.break_ups(broken, 1000, reference)) == 1, "the break-up check misses a 1 ms gap")
    check(rec.break_ups([0] * 1000 + quieted[start:], 1000, quieted) == [],
          "the break-up check takes the sound's own quiet for a gap")


def heard_in_full(player, game, scratch, count, spacing_ms, hold_open=False, opens=None):
    """Plays of one sound in one process, each heard on time, to its end and without a gap;
    the device opened `opens` times in all, where that is given."""
    path = os.path.join(game, "ShHit.Wav")
    expected = loud_length_ms(path)
    reference = rec.wav_samples(path)
    detector_finds_break_ups(reference)
    with recording(scratch) as (server, recorder):
        play = Player(player, game, server, "ShHit.Wav", count, spacing_ms, hold_open=hold_open)
        calls = play.finish()
        recorder.stop()
        heard = rec.heard_after(recorder, calls, min(spacing_ms, 500) / 1000)
    if opens is not None:
        check(play.opens == opens, f"the device was opened {play.opens} times, not {opens}")
    samples = recorder.samples()
    check(len(calls) == count, f"{len(calls)} plays made of {count}")
    for n, found in enumerate(heard):
        if found is None:
            check(False, f"play {n + 1} was not heard (the sound board: {play.board})")
            continue
        delay, length, onset = found
        check(delay <= ON_TIME_MS, f"play {n + 1} heard {delay:.0f} ms after its call")
        check(abs(length - expected) <= 30, f"play {n + 1} lasted {length:.0f} ms of {expected:.0f}")
        gaps = rec.break_ups(samples, onset, reference)
        check(not gaps, f"play {n + 1} broke up: silent at {', '.join(f'{g:.0f}' for g in gaps)} ms into it")
    delays = [f[0] for f in heard if f]
    if delays:
        print(f"{len(delays)} of {count} heard, {min(delays):.1f} to {max(delays):.1f} ms after the call")


def lasting(player, game, scratch):
    """Fifty plays of one sound, as a long game makes them."""
    heard_in_full(player, game, scratch, 50, 400)


def after_silence(player, game, scratch):
    """Sounds after long quiet spells, when the device has been closed to spare the machine and
    is opened again for each."""
    heard_in_full(player, game, scratch, 3, 7000, opens=3)


def held_open(player, game, scratch):
    """The same quiet spells in a round: the device stays open, so no sound waits for it."""
    heard_in_full(player, game, scratch, 3, 7000, hold_open=True, opens=1)


def typical_rms(samples, begin, end, block=rec.RATE // 100):
    """The median loudness of the span's 10 ms blocks: a block or two lost or doubled on a busy
    machine does not decide whether the two plays are summed."""
    blocks = sorted(rec.rms(samples, at, at + block) for at in range(begin, end - block + 1, block))
    return blocks[len(blocks) // 2] if blocks else 0.0


def overlap(player, game, scratch):
    """The same sound started again 0.3 s into itself: both play to their end, summed."""
    folder = os.path.join(scratch, "noise")
    os.makedirs(folder)
    write_noise(os.path.join(folder, "Noise.wav"), 0.6)
    with recording(scratch) as (server, recorder):
        calls = Player(player, folder, server, "Noise.wav", 2, 300).finish()
        recorder.stop()
    samples = recorder.samples()
    origin = recorder.origin_near(calls[0])
    onset = rec.find_onset(samples, int((calls[0] - origin) * rec.RATE), int((calls[0] + 0.3 - origin) * rec.RATE))
    check(onset is not None, "the first play was not heard")
    if onset is None:
        return
    end = rec.last_loud(samples, onset, onset + 2 * rec.RATE)
    length = (end - onset) / rec.RATE * 1000
    check(850 <= length <= 960, f"the two plays lasted {length:.0f} ms together, not 0.3 s + 0.6 s")
    ms = rec.RATE // 1000
    alone = typical_rms(samples, onset + 50 * ms, onset + 250 * ms)
    together = typical_rms(samples, onset + 380 * ms, onset + 560 * ms)
    ratio = together / alone if alone else 0
    check(ratio > 1.25, f"where the plays overlap they are {ratio:.2f} times as loud as one: not summed")
    print(f"together {length:.0f} ms; overlap {ratio:.2f} times as loud as one play")


def stalled(player, game, scratch):
    """A play asked for while the server is stopped is dropped: when the server returns, over a
    second later, it is not heard; the plays before and after the stop are."""
    folder = os.path.join(scratch, "noise")
    os.makedirs(folder)
    write_noise(os.path.join(folder, "Noise.wav"), 0.3)
    with recording(scratch) as (server, recorder):
        play = Player(player, folder, server, "Noise.wav", 3, 1500)
        first = play.next_call()
        time.sleep(max(0.0, first + 0.7 - time.monotonic()))
        server.freeze()
        try:
            during = play.next_call()  # 1.5 s after the first
            time.sleep(0.7)
        finally:
            server.thaw()
        calls = play.finish()
        recorder.stop()
    check(len(calls) == 3, f"{len(calls)} plays made of 3")
    heard = rec.sounds_after(recorder, [calls[0], calls[-1]], 0.25)
    check(heard[0] is not None, "the play before the stop was not heard")
    check(heard[1] is not None, "the play after the server returned was not heard")
    count = rec.sounds_in(recorder.samples(), 0.1)
    check(count == 2, f"{count} sounds heard of the 2 asked for while the server answered "
                      f"(the play asked for {during - first:.1f} s in, while it was stopped, is heard late)")
    print(f"{count} sounds heard, of 3 plays asked for, one while the server was stopped")


def expect_sound_back(recorder, calls, since, what):
    """Sound within a few seconds of `since`, when the server came (back) up, and from the
    first play heard on, every play."""
    later = [c for c in calls if c >= since]
    heard = [f is not None for f in rec.sounds_after(recorder, later, 0.25)]
    first = next((i for i, h in enumerate(heard) if h), None)
    check(first is not None, f"no sound after the server {what}")
    if first is None:
        return
    back = later[first] - since
    check(back <= 5, f"sound came {back:.1f} s after the server {what}")
    silent = [n + 1 for n in range(first, len(later)) if not heard[n]]
    check(not silent, f"plays {silent} of {len(heard)} silent once sound was there")
    print(f"sound {back:.1f} s after the server {what}; {heard[first:].count(True)} of "
          f"{len(heard) - first} plays heard since")


def sound_once_the_server_is_up(player, game, scratch, what, before, count):
    """Plays asked for all along while `before(server)` leaves no server; then one comes up
    where the game looks for it: sound again within a few seconds, and from then on every
    play. The server is started out of the game's sight, its socket moved into place once its
    recording runs, so that the recording holds everything the game plays from the first
    moment it can."""
    server = rec.new_server(os.path.join(scratch, "pulse"))
    play = before(server, count)
    hidden = rec.new_server(os.path.join(scratch, "pulse-hidden"))
    hidden.start()
    try:
        recorder = rec.Recorder(hidden)
        recorder.wait_until_recording()
        for socket in server.SOCKETS:
            os.makedirs(os.path.dirname(os.path.join(server.folder, socket)), exist_ok=True)
            os.rename(os.path.join(hidden.folder, socket), os.path.join(server.folder, socket))
        up = time.monotonic()
        calls = play.finish()
        recorder.stop()
    finally:
        hidden.kill()
    expect_sound_back(recorder, calls, up, what)


def restart(player, game, scratch, driver=None):
    """The server killed mid-game and started again: silence, not a word, then sound again."""
    def killed_mid_game(server, count):
        server.start()
        play = Player(player, game, server, "ShHit.Wav", count, 300, driver=driver)
        time.sleep(3)
        server.kill()
        time.sleep(2)
        return play
    sound_once_the_server_is_up(player, game, scratch, "came back", killed_mid_game, 50)


def restart_alsa(player, game, scratch):
    restart(player, game, scratch, driver="alsa")


def flapping(player, game, scratch, cycles=20):
    """The server killed and started again and again under the game, at odd moments (while a
    device opens, while it plays, while SDL looks for a driver): not a line on standard error
    however it comes and goes, and sound once it stays. Each opening is made a quarter second
    slower, so that a server comes up or goes during one more often."""
    server = rec.new_server(os.path.join(scratch, "pulse"))
    server.start()
    # Spaced so that a play asked for while the device opens, heard once it is ready, still
    # ends before the next begins.
    play = Player(player, game, server, "ShHit.Wav", 0, 700, opening_ms=250)
    generator = random.Random(25)
    try:
        for _ in range(cycles):
            time.sleep(generator.uniform(0.05, 1.2))
            server.kill()
            time.sleep(generator.uniform(0.0, 0.6))
            server.start()
        recorder = rec.Recorder(server)
        recorder.wait_until_recording()
        up = time.monotonic()
        time.sleep(6)
        calls = play.finish()
        recorder.stop()
    finally:
        server.kill()
    expect_sound_back(recorder, calls, up, f"stayed up (the sound board: {play.board})")


def heard_whole(recorder, moment, window, path, what):
    """The sound of the file at `path`, heard from `window` seconds after `moment`, to its end
    and without a gap: its delay in ms, or None."""
    expected = loud_length_ms(path)
    found = rec.heard_after(recorder, [moment], window + expected / 1000 + 0.1)[0]
    check(found is not None and found[0] <= window * 1000, f"{what} was not heard")
    if found is None:
        return None
    delay, length, onset = found
    check(abs(length - expected) <= 30, f"{what} lasted {length:.0f} ms of {expected:.0f}")
    gaps = rec.break_ups(recorder.samples(), onset, rec.wav_samples(path))
    check(not gaps, f"{what} broke up: silent at {', '.join(f'{g:.0f}' for g in gaps)} ms into it")
    return delay


# (sound, how much longer the device takes to open, heard): a sound asked for while the device
# opens plays once it is ready, unless the wait outlasted the sound itself (and half a second).
SLOW_DEVICES = [
    ("Start.Wav", 300, True),
    ("Start.Wav", 1200, True),
    ("ShHit.Wav", 400, True),
    ("ShHit.Wav", 1200, False),
]


def slow_device(player, game, scratch):
    """The game's first sound, asked for at once, on a device that is slow to open (as a sound
    card or server can be, seconds at times): heard once the device is ready, as at the
    start of a game; a short sound whose moment has long passed is not."""
    with recording(scratch) as (server, recorder):
        results = []
        for name, opening_ms, heard in SLOW_DEVICES:
            play = Player(player, game, server, name, 1, 0, wait=False, opening_ms=opening_ms,
                          ring_out_ms=opening_ms + 2000)
            calls = play.finish()
            results.append((name, opening_ms, heard, calls[0], play.board))
            time.sleep(0.5)
        recorder.stop()
    for name, opening_ms, heard, call, board in results:
        what = f"{name} on a device {opening_ms} ms slow to open (the sound board: {board})"
        if heard:
            delay = heard_whole(recorder, call, opening_ms / 1000 + 0.5, os.path.join(game, name), what)
            if delay is not None:
                check(delay <= opening_ms + ON_TIME_MS, f"{what} heard {delay:.0f} ms after its call")
                print(f"{name}, device {opening_ms} ms slow: heard {delay:.0f} ms after the call")
        else:
            found = rec.sounds_after(recorder, [call], opening_ms / 1000 + 1.0)[0]
            check(found is None, f"{what} was heard {found[0] if found else 0:.0f} ms after its call, long after "
                                f"its moment")


def slow_server(player, game, scratch):
    """A sound server slow to take the game on (stopped as the game starts, going on a second
    later): the game's first sound, asked for at once, is heard once the server answers."""
    path = os.path.join(game, "Start.Wav")
    with recording(scratch) as (server, recorder):
        server.freeze()
        try:
            play = Player(player, game, server, "Start.Wav", 1, 0, wait=False, ring_out_ms=3500)
            call = play.next_call()
            time.sleep(1.0)
        finally:
            server.thaw()
        answered = time.monotonic()
        play.finish()
        time.sleep(0.5)
        recorder.stop()
    delay = heard_whole(recorder, answered, 0.5, path, f"the first sound, asked for {answered - call:.1f} s before "
                                                      f"the server answered (the sound board: {play.board})")
    if delay is not None:
        print(f"the first sound heard {delay:.0f} ms after the server answered, {answered - call:.1f} s after its call")


def held_back(player, game, scratch):
    """The game held back (stopped 40 ms, twice, as a busy machine can) longer than the server's
    first queue lasts: the queue grows once, which the game's own thread puts in the environment
    the server's library reads, and the sounds after it are heard whole."""
    path = os.path.join(game, "Fire.Wav")
    with recording(scratch) as (server, recorder):
        play = Player(player, game, server, "Fire.Wav", 8, 700)
        play.next_call()
        time.sleep(1.5)  # into the stream's second second, which its watch looks at
        for _ in range(2):
            os.kill(play.proc.pid, signal.SIGSTOP)
            time.sleep(0.04)
            os.kill(play.proc.pid, signal.SIGCONT)
            time.sleep(0.3)
        calls = play.finish()
        time.sleep(0.5)
        recorder.stop()
    check(play.board.endswith("queue-growths 1"), f"the queue did not grow once (the sound board: {play.board})")
    for n, call in enumerate(calls[-3:]):
        heard_whole(recorder, call, ON_TIME_MS / 1000, path, f"play {len(calls) - 2 + n} of {len(calls)}, after the growth")


def late(player, game, scratch):
    """The game started before any server exists: sound once one comes up."""
    def none_yet(server, count):
        play = Player(player, game, server, "ShHit.Wav", count, 300, wait=False)
        time.sleep(2)
        return play
    sound_once_the_server_is_up(player, game, scratch, "came up", none_yet, 40)


def main():
    case, player, game, scratch = sys.argv[1:5]
    cases = {"lasting": lasting, "after_silence": after_silence, "held_open": held_open, "overlap": overlap,
             "stalled": stalled, "restart": restart, "restart_alsa": restart_alsa, "late": late,
             "flapping": flapping, "slow_device": slow_device, "slow_server": slow_server, "held_back": held_back}
    cases[case](player, game, scratch)
    for failure in failures:
        print("FAILED:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
