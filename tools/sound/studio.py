"""What every sound needs: time, envelopes, filters, a room, and the way into an Ogg file."""

import subprocess

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def ramp(t, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    x = np.clip((t - start) / (end - start), 0, 1)
    return x * x * (3 - 2 * x)


def noise(count, low, high, rng):
    """Noise of unit power, mostly between two frequencies."""
    size = 1 << (count - 1).bit_length()
    f = np.fft.rfftfreq(size, 1 / RATE)
    passed = f**2 / (f**2 + low**2) / (1 + (f / high) ** 4)
    sound = np.fft.irfft(np.fft.rfft(rng.standard_normal(size)) * passed)[:count]
    return sound / sound.std()


class Loop:
    """A stereo tape whose end is joined to its start: what rings past the end is heard at the start."""

    def __init__(self, seconds):
        # A round number of samples keeps the transforms fast.
        self.tape = np.zeros((round(samples(seconds) / 100) * 100, 2))

    def add(self, start, sound, pan):
        """`pan` runs from -1 (left) to 1 (right)."""
        angle = (pan + 1) * np.pi / 4
        places = (samples(start) + np.arange(len(sound))) % len(self.tape)
        self.tape[places] += np.outer(sound, [np.cos(angle), np.sin(angle)])

    def in_room(self, seconds, wetness, rng):
        """The tape as heard in a room whose echo dies away in `seconds`."""
        count = len(self.tape)
        echo = np.stack([_echo(seconds, rng), _echo(seconds, rng)], axis=1)
        wet = np.fft.irfft(np.fft.rfft(self.tape, axis=0) * np.fft.rfft(echo, count, axis=0), count, axis=0)
        return self.tape + wetness * wet


def _echo(seconds, rng):
    t = timeline(seconds)
    low = noise(len(t), 180, 1600, rng) * 1000 ** (-t / seconds)
    high = noise(len(t), 1600, 6000, rng) * 1000 ** (-t / (0.45 * seconds))
    echo = (low + 0.7 * high) * ramp(t, 0.012, 0.04)
    return echo / np.sqrt(np.sum(echo**2))


def with_peak(sound, decibels):
    return sound * 10 ** (decibels / 20) / np.abs(sound).max()


def with_loudness(sound, decibels):
    """Sets each channel on its own, which also centres the sound between the speakers."""
    return sound * 10 ** (decibels / 20) / np.sqrt(np.mean(sound**2, axis=0))


def write_ogg(path, sound, quality):
    if np.abs(sound).max() >= 1:
        raise ValueError(f"{path} would clip")
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the same sound give the same file.
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}", f"--raw-rate={RATE}", "--serial=1"]
        + [f"--quality={quality}", f"--output={path}", "-"],
        input=np.round(sound * 32767).astype("<i2").tobytes(),
        check=True,
    )


def in_room(sound, seconds, wetness, rng):
    """A short mono sound as heard in a room, with its echo left to die away after it."""
    count = len(sound) + samples(seconds)
    wet = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(_echo(seconds, rng), count), count)
    return np.pad(sound, (0, count - len(sound))) + wetness * wet


def faded(sound, seconds_in, seconds_out):
    """The sound with smooth edges, so that it starts and stops without a click."""
    t = timeline(len(sound) / RATE)
    end = t[-1]
    return sound * ramp(t, 0, seconds_in) * (1 - ramp(t, end - seconds_out, end))
