"""Hearing what the game plays: a private sound server with a null sink (PulseAudio, or
PipeWire with its PulseAudio server, chosen by KORVANE_SOUND_SERVER), a recording of its
monitor tied to the monotonic clock, and the sounds found in it.

The recording's sample clock is tied to the monotonic clock by the earliest arrival of its
samples near the moment asked about, so a sound's time is where the server rendered it."""
import contextlib
import os
import signal
import struct
import subprocess
import threading
import time

RATE = 44100
THRESHOLD = 300
# A break-up: at least a millisecond of the recording this quiet where the file itself, at
# the same moment of the sound, is loud.
GAP_QUIET = THRESHOLD // 3
GAP_LOUD = 3 * THRESHOLD
GAP_SAMPLES = RATE // 1000
# How far the tie of the recording to the monotonic clock can err early: it takes the samples'
# quickest arrival as the moment they were rendered, so every time read from the recording is
# early by the recording's own latency, a few milliseconds. A sound that the server plays at
# once, as it does the first sound of a new stream, can so be read as heard a little before
# its call; a sound is looked for from this much before its moment on.
TIE_ERROR = 0.010
HERE = os.path.dirname(os.path.abspath(__file__))


class PulseServer:
    SCRIPT = "pulse_server.sh"
    SOCKETS = ["native"]
    # The recording's own latency: small, so that its tie to the clock is close.
    RECORDING_LATENCY_MS = 2

    def __init__(self, folder):
        self.folder = folder
        self.proc = None
        os.makedirs(folder, exist_ok=True)

    @property
    def address(self):
        return "unix:" + os.path.join(self.folder, self.SOCKETS[0])

    def client_env(self):
        """What a client of this server's needs in its environment."""
        return {"PULSE_SERVER": self.address}

    def start(self):
        """Starts the server, and returns once its null sink is there to be played to."""
        self.proc = subprocess.Popen(["bash", os.path.join(HERE, self.SCRIPT), self.folder], start_new_session=True)
        env = dict(os.environ, PULSE_SERVER=self.address)
        for _ in range(200):
            sinks = subprocess.run(["pactl", "list", "short", "sinks"], env=env, stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True)
            if sinks.returncode == 0 and "korvane_null" in sinks.stdout:
                return
            time.sleep(0.1)
        raise RuntimeError("the sound server did not start")

    def freeze(self):
        os.killpg(self.proc.pid, signal.SIGSTOP)

    def thaw(self):
        os.killpg(self.proc.pid, signal.SIGCONT)

    def kill(self):
        if self.proc:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(self.proc.pid, signal.SIGCONT)
                os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()
            self.proc = None
        for name in self.SOCKETS:
            with contextlib.suppress(FileNotFoundError):
                os.unlink(os.path.join(self.folder, name))


class PipeWireServer(PulseServer):
    """PipeWire, WirePlumber and pipewire-pulse of their own (pipewire_server.sh), stopped,
    continued and killed together. Its recording asks for a latency of 20 ms, so that it does
    not hold the graph at a smaller size than the player's own stream asks for."""
    SCRIPT = "pipewire_server.sh"
    SOCKETS = ["pulse/native", "pipewire-0"]
    RECORDING_LATENCY_MS = 20

    def client_env(self):
        return {"PULSE_SERVER": self.address, "PIPEWIRE_RUNTIME_DIR": self.folder}


def new_server(folder):
    """A server of the kind KORVANE_SOUND_SERVER names (pulseaudio, the default, or pipewire)."""
    kind = os.environ.get("KORVANE_SOUND_SERVER", "pulseaudio")
    return PipeWireServer(folder) if kind == "pipewire" else PulseServer(folder)


class Recorder(threading.Thread):
    """Records the null sink's monitor until stop()."""

    def __init__(self, server):
        super().__init__(daemon=True)
        self.command = [
            "parec", "--device=korvane_null.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
            "--channels=1", f"--latency-msec={getattr(server, 'RECORDING_LATENCY_MS', 2)}"]
        self.env = dict(os.environ, PULSE_SERVER=server.address)
        self.data = bytearray()
        self.arrivals = []  # (monotonic time, samples received by then)
        self.lock = threading.Lock()
        self.stopping = False
        self.starts = 0
        self.proc = self._record()
        self.start()

    def _record(self):
        self.starts += 1
        return subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env)

    def run(self):
        while True:
            chunk = self.proc.stdout.read1(4096)
            arrived = time.monotonic()
            if not chunk:
                self.proc.wait()
                self.proc.stdout.close()
                # A server just started may not show its null sink yet (PipeWire's session
                # manager brings it up after the server's socket): parec then ends at once, and
                # is started again until the monitor gives samples.
                time.sleep(0.1)
                with self.lock:
                    if self.arrivals or self.stopping:
                        return
                    self.proc = self._record()
                continue
            with self.lock:
                self.data += chunk
                self.arrivals.append((arrived, len(self.data) // 2))

    def wait_until_recording(self, timeout=20.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            with self.lock:
                if self.arrivals:
                    return
            time.sleep(0.05)
        with self.lock:
            state = "running" if self.proc.poll() is None else f"ended with {self.proc.returncode}"
            raise RuntimeError(f"the monitor gives no samples (parec started {self.starts} times, {state})")

    def stop(self):
        with self.lock:
            self.stopping = True
            self.proc.terminate()
        self.join(timeout=2)

    def samples(self):
        with self.lock:
            return memoryview(bytes(self.data[: len(self.data) // 2 * 2])).cast("h")

    def origin_near(self, moment):
        """Monotonic time of sample 0 as seen from the second after `moment`. Taken locally,
        since the server's sample clock drifts against the machine's by about a millisecond a
        second. None when nothing was recorded then."""
        with self.lock:
            near = [t - n / RATE for t, n in self.arrivals if moment <= t <= moment + 1.0]
        return min(near) if near else None


def find_onset(samples, begin, end):
    """The first loud sample from `begin` on that follows at least 10 ms of silence: a sound
    still ringing from before is not taken for a new one. The silence may lie before `begin`,
    since a sound can start sooner after its call than that."""
    quiet = 0
    for i in range(max(begin - RATE // 50, 0), min(end, len(samples))):
        if i < begin:
            quiet = quiet + 1 if abs(samples[i]) <= THRESHOLD else 0
            continue
        if abs(samples[i]) > THRESHOLD:
            if quiet >= RATE // 100:
                return i
            quiet = 0
        else:
            quiet += 1
    return None


def last_loud(samples, begin, end):
    loud = [i for i in range(max(begin, 0), min(end, len(samples))) if abs(samples[i]) > THRESHOLD]
    return loud[-1] if loud else None


def sounds_after(recorder, moments, window):
    """For each moment, (delay in ms, length heard in ms) of the first sound that starts within
    `window` seconds after it and before the next moment, or None where none does. A delay
    can come out a little below zero: see TIE_ERROR."""
    return [found and found[:2] for found in heard_after(recorder, moments, window)]


def heard_after(recorder, moments, window):
    """As sounds_after, with the onset's sample in the recording as a third figure."""
    samples = recorder.samples()
    found = []
    for n, moment in enumerate(moments):
        origin = recorder.origin_near(moment)
        if origin is None:
            found.append(None)
            continue
        until = min(moment + window, moments[n + 1] if n + 1 < len(moments) else moment + window)
        begin, end = int((moment - TIE_ERROR - origin) * RATE), int((until - origin) * RATE)
        onset = find_onset(samples, begin, end)
        if onset is None:
            found.append(None)
            continue
        last = last_loud(samples, onset, end)
        found.append(((origin + onset / RATE - moment) * 1000, (last - onset) / RATE * 1000, onset))
    return found


def sounds_in(samples, apart):
    """How many sounds the whole recording holds, taking sounds less than `apart` seconds of
    silence apart for one."""
    count, quiet = 0, int(apart * RATE)
    for x in samples:
        if abs(x) > THRESHOLD:
            if quiet >= apart * RATE:
                count += 1
            quiet = 0
        else:
            quiet += 1
    return count


def rms(samples, begin, end):
    part = samples[max(begin, 0):min(end, len(samples))]
    return (sum(x * x for x in part) / len(part)) ** 0.5 if len(part) else 0.0


def wav_samples(path):
    """The file's samples, mono, at the recording's rate (linearly interpolated), so that
    sample i of a sound heard from `onset` on lines up with sample `onset + i` of a recording."""
    import wave
    with wave.open(path) as w:
        rate, width, channels = w.getframerate(), w.getsampwidth(), w.getnchannels()
        frames = w.readframes(w.getnframes())
    if width == 2:
        values = struct.unpack(f"<{len(frames) // 2}h", frames)
    else:
        values = [(b - 128) * 256 for b in frames]
    mono = [sum(values[i:i + channels]) / channels for i in range(0, len(values), channels)]
    out = []
    for i in range(int(len(mono) * RATE / rate)):
        at = i * rate / RATE
        k = int(at)
        following = mono[k + 1] if k + 1 < len(mono) else 0.0
        out.append(mono[k] + (following - mono[k]) * (at - k))
    return out


def first_loud(samples):
    return next((i for i, x in enumerate(samples) if abs(x) > THRESHOLD), None)


def break_ups(samples, onset, reference):
    """Where a sound heard from `onset` on falls silent for a millisecond or more while the
    file it was played from (`reference`, from wav_samples) is loud at that moment: the
    milliseconds (from the onset) at which each such gap starts. The file's own quiet parts
    are no break-up, since the file is quiet there too."""
    start = first_loud(reference)
    if start is None:
        return []
    length = min(len(reference) - start, len(samples) - onset)
    gaps, run = [], 0
    for i in range(length + 1):
        if i < length and abs(samples[onset + i]) <= GAP_QUIET:
            run += 1
            continue
        if run >= GAP_SAMPLES and max(abs(x) for x in reference[start + i - run:start + i]) > GAP_LOUD:
            gaps.append((i - run) / RATE * 1000)
        run = 0
    return gaps
