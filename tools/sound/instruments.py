"""A plucked zither, a bamboo flute and a wood block, each built from its partials."""

from dataclasses import replace

import numpy as np

from studio import RATE, hertz, noise, ramp, samples, timeline

# The resonances of the zither's sound box: frequency, width in octaves, gain.
SOUND_BOX = [(210, 0.45, 0.7), (480, 0.35, 0.5), (1150, 0.4, 0.45), (2600, 0.5, 0.35)]


def _phase(pitch):
    """The running phase of a tone whose pitch is given sample by sample."""
    return 2 * np.pi * np.cumsum(hertz(pitch)) / RATE


def _slides(note, t):
    """How many semitones the note's slides take it from its pitch."""
    bend = np.zeros_like(t)
    if "/" in note.ornaments:
        bend -= note.step_down * (1 - ramp(t, 0.07, 0.25))
    if "\\" in note.ornaments:
        bend -= note.step_down * ramp(t, 0.55 * note.length, 0.85 * note.length)
    return bend


def _sound_box(frequency):
    peaks = sum(gain * np.exp(-((np.log2(frequency / at) / width) ** 2)) for at, width, gain in SOUND_BOX)
    return (0.6 + peaks) / (1 + (frequency / 5000) ** 2)


def _string(note, force, seconds, rng):
    """One pluck, left to ring for `seconds`."""
    t = timeline(seconds)
    bend = _slides(note, t)
    if "~" in note.ornaments:
        # The left hand presses the string behind the bridge, which can only raise the pitch.
        pressing = ramp(t, 0.25, 0.6) * (1 - ramp(t, 0.7 * note.length + 0.3, note.length + 0.5))
        bend += 0.2 * (1 - np.cos(2 * np.pi * 4.8 * t)) * pressing
    phase = _phase(note.pitch + bend)

    fundamental = hertz(note.pitch)
    plucked_at = rng.uniform(0.12, 0.17)
    sound = np.zeros_like(t)
    for k in range(1, min(24, int(9000 / fundamental)) + 1):
        ratio = k * np.sqrt(1 + 4e-5 * (k * k - 1))  # A stiff string's partials run a little sharp.
        level = np.sin(np.pi * k * plucked_at) / k ** (1.75 - 0.5 * force) * _sound_box(k * fundamental)
        damping = 0.55 + k * fundamental / 750
        # The string swings two ways: across the board it fades fast, along it slowly, and the two beat.
        sound += level * 0.65 * np.exp(-2.8 * damping * t) * np.sin(ratio * phase)
        sound += level * 0.35 * np.exp(-damping * t) * np.sin(ratio * 1.0006 * phase)

    nail = 0.035 * noise(len(t), 900, 4500, rng) * np.exp(-t / 0.006)
    return force * (sound + nail) * ramp(t, 0, 0.003) * (1 - ramp(t, 0.5 * seconds, seconds))


def zither(note, force, rng):
    """Yields the plucks of a note as (start, sound)."""
    if "^" in note.ornaments:
        grace = replace(note, pitch=note.pitch + note.step_up, ornaments="")
        yield note.start - 0.09, _string(grace, 0.55 * force, 0.6, rng)
    if "*" not in note.ornaments:
        yield note.start, _string(note, force, note.length + 2.2, rng)
        return
    strokes = round(note.length * 11)
    for stroke in range(strokes):
        swell = 0.8 if stroke == 0 else 0.3 + 0.14 * np.sin(np.pi * stroke / strokes)
        ring = 2.2 if stroke == strokes - 1 else 0.45
        start = note.start + note.length * stroke / strokes + rng.normal(0, 0.003)
        yield start, _string(note, force * swell * (0.85 if stroke % 2 else 1), ring, rng)


def _smoothed(curve, seconds):
    window = np.hanning(samples(seconds) | 1)
    return np.convolve(np.pad(curve, len(window) // 2, mode="edge"), window / window.sum(), mode="valid")


def _fingering(notes, t):
    """The pitch, the breath and the depth of vibrato over a phrase."""
    pitch, breath, vibrato = np.zeros_like(t), np.zeros_like(t), np.zeros_like(t)
    for note in notes:
        start = samples(note.start - notes[0].start)
        since = t[: len(t) - start]
        pitch[start:] = note.pitch + _slides(note, since)
        if "^" in note.ornaments:
            pitch[start : start + samples(0.08)] += note.step_up
        swell = np.sin(np.pi * np.clip(since / note.length, 0, 1))
        breath[start:] = 0.68 + 0.12 * ramp(since, 0, 0.06) + 0.2 * min(note.length, 1) * swell
        vibrato[start:] = ramp(since, 0.25, 0.9) * (1 if "~" in note.ornaments else 0.3)
    return _smoothed(pitch, 0.035), _smoothed(breath, 0.04), _smoothed(vibrato, 0.04)


def flute(notes, rng):
    """A phrase played in one breath."""
    seconds = notes[-1].start + notes[-1].length - notes[0].start + 0.1
    t = timeline(seconds)
    pitch, breath, vibrato = _fingering(notes, t)
    waver = vibrato * np.sin(2 * np.pi * 5.1 * t + 0.8 * np.sin(2 * np.pi * 0.4 * t))
    phase = _phase(pitch + 0.16 * waver + 0.012 * noise(len(t), 0.5, 6, rng))
    breath *= (1 + 0.12 * waver) * ramp(t, 0, 0.11) * (1 - ramp(t, seconds - 0.7, seconds))

    # Blowing harder brightens the tone; the upper partials are the buzz of the reed membrane.
    levels = [1, 0.3, 0.24, 0.07, 0.06, 0.022, 0.016, 0.007]
    tone = sum(level * breath ** (1 + 0.35 * k) * np.sin((k + 1) * phase) for k, level in enumerate(levels))
    # Air in the pipe rustles around the note itself, air at the lip hisses above it.
    rustle = noise(len(t), 10, 160, rng) * (0.035 * np.sin(phase) + 0.018 * np.sin(2 * phase))
    hiss = 0.009 * noise(len(t), 1500, 5500, rng) * (1 + 3 * np.exp(-t / 0.12))
    return tone + breath * (rustle + hiss)


def wood_block(frequency, rng):
    """A hollow block tapped with a soft stick."""
    t = timeline(0.16)
    modes = [(0.42, 0.3, 0.016), (1, 1, 0.02), (1.59, 0.38, 0.011), (2.43, 0.2, 0.007), (3.9, 0.07, 0.004)]
    sound = sum(
        level * np.exp(-t / decay) * np.sin(2 * np.pi * ratio * frequency * t) for ratio, level, decay in modes
    )
    sound += 0.14 * noise(len(t), 500, 3000, rng) * np.exp(-t / 0.003)
    return sound * ramp(t, 0, 0.0012) * (1 - ramp(t, 0.11, 0.16))
