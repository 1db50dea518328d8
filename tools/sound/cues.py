"""The table's cues: a piece picked up and set down, a bell to begin, and the phrases of a result."""

import numpy as np

from instruments import wood_block, zither
from notation import Note
from studio import RATE, faded, hertz, in_room, noise, ramp, samples, timeline, with_peak


def _modes(t, frequency, modes):
    """Decaying sine partials: (ratio, level, decay in seconds)."""
    return sum(level * np.exp(-t / decay) * np.sin(2 * np.pi * ratio * frequency * t) for ratio, level, decay in modes)


def piece_lifted(rng):
    """A light tock: the piece knocks its neighbour's wood as the fingers take it."""
    tock = wood_block(1180, rng)
    return with_peak(faded(in_room(tock, 0.35, 0.08, rng), 0.001, 0.08), decibels=-11)


def piece_set_down(rng):
    """A firm clack: the hard piece's ring, then the board's deeper body answering it."""
    t = timeline(0.3)
    piece = _modes(t, 2150, [(1, 1, 0.012), (1.47, 0.6, 0.008), (2.3, 0.35, 0.005)])
    board = _modes(t, 170, [(1, 0.9, 0.05), (2.6, 0.55, 0.03), (4.9, 0.3, 0.018)])
    knock = noise(len(t), 700, 5000, rng) * np.exp(-t / 0.0025)
    sound = 0.55 * piece + board + 0.5 * knock
    sound *= ramp(t, 0, 0.0008)
    return with_peak(faded(in_room(sound, 0.4, 0.1, rng), 0.0008, 0.12), decibels=-5)


def _bell(pitch, seconds, force=1.0):
    """A small bronze bell: inharmonic partials that beat against their twins and fade, the high ones first."""
    t = timeline(seconds)
    f = hertz(pitch)
    partials = [(0.5, 0.5, 1.6), (1, 1, 1.1), (1.19, 0.35, 0.7), (1.5, 0.3, 0.55), (2, 0.35, 0.45),
                (2.52, 0.15, 0.3), (3.01, 0.1, 0.2)]
    sound = np.zeros_like(t)
    for ratio, level, decay in partials:
        beat = 1 + 0.25 * np.sin(2 * np.pi * (0.7 + ratio) * t)
        sound += level * beat * np.exp(-t / (decay * seconds / 2)) * np.sin(2 * np.pi * ratio * f * t)
    return force * sound * ramp(t, 0, 0.004)


def _tape(parts, seconds):
    """Sounds (start in seconds, sound) laid on one tape; what runs past its end is cut."""
    tape = np.zeros(samples(seconds))
    for at, sound in parts:
        start = samples(at)
        part = sound[: len(tape) - start]
        tape[start : start + len(part)] += part
    return tape


def start_bell(rng):
    """A soft gong stroke: a low bell struck with a padded mallet, and its fifth above, quietly."""
    sound = _tape([(0, _bell(57, 2.1)), (0.02, 0.35 * _bell(64, 2.0))], 2.1)
    return with_peak(faded(in_room(sound, 0.3, 0.15, rng)[: samples(2.3)], 0.004, 0.4), decibels=-6)


def _phrase(notes, seconds, rng):
    """Zither notes (start, length, pitch, force) laid on one tape."""
    plucks = (
        pluck for start, length, pitch, force in notes
        for pluck in zither(Note(start, length, pitch, 2, 2, "", True), force, rng)
    )
    return _tape(plucks, seconds)


def _result(notes, seconds, rng):
    sound = in_room(_phrase(notes, seconds, rng), 0.8, 0.18, rng)[: samples(seconds)]
    return with_peak(faded(sound, 0.003, 0.6), decibels=-4)


def win_phrase(rng):
    """A bright run up the scale to a held high note."""
    run = [(0, 0.12, 74, 0.75), (0.12, 0.12, 76, 0.75), (0.24, 0.12, 78, 0.8), (0.36, 0.12, 81, 0.85)]
    return _result(run + [(0.5, 1.4, 86, 1), (0.5, 1.4, 74, 0.6)], 2.6, rng)


def lose_phrase(rng):
    """A slow fall to a low note that is left to sink."""
    fall = [(0, 0.35, 69, 0.7), (0.35, 0.35, 67, 0.65), (0.7, 0.35, 64, 0.6)]
    return _result(fall + [(1.05, 1.3, 62, 0.7), (1.05, 1.3, 50, 0.45)], 2.7, rng)


def draw_chime(rng):
    """Two bells a fifth apart that settle together on the same note: neither joy nor sorrow."""
    bells = [(0, _bell(79, 1.6, 0.7)), (0.35, _bell(74, 1.8, 0.8)), (0.7, _bell(67, 2.1, 0.9)),
             (0.7, _bell(74, 2.0, 0.4))]
    sound = in_room(_tape(bells, 2.8), 0.6, 0.15, rng)[: samples(2.8)]
    return with_peak(faded(sound, 0.004, 0.6), decibels=-6)
