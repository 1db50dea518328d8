r"""Reads tunes written in numbered notation.

A tune is a row of bars parted by "|". Every word of a bar lasts half a beat:

    1 2 3 5 6   the five notes of the scale; each ' raises one by an octave, each , lowers it
    356         several notes share the half beat
    -           the note before goes on
    0           silence

Signs after a note ornament it:

    ~  vibrato                          ^  a grace note from the step above
    /  slides up from the step below    \  sinks to the step below as it fades
    *  tremolo (zither only)
"""

import re
from dataclasses import dataclass

SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
NOTE = re.compile(r"([12356])([',]*)([~^/\\*]*)")


@dataclass
class Note:
    start: float  # seconds
    length: float  # seconds
    pitch: int  # MIDI number
    step_up: int  # semitones to the next note of the scale
    step_down: int  # semitones to the one before
    ornaments: str
    on_downbeat: bool


def read(tune, key, tempo, beats_per_bar):
    """The notes of a tune and its length in seconds. `key` is the MIDI number of note 1."""
    slot = 30 / tempo
    notes = []
    now = 0.0
    sounding = False
    for bar in tune.strip().strip("|").split("|"):
        words = bar.split()
        if len(words) != 2 * beats_per_bar:
            raise ValueError(f"this bar does not have {beats_per_bar} beats: {bar.strip()}")
        for index, word in enumerate(words):
            if word == "-" and sounding:
                notes[-1].length += slot
            elif word in ("-", "0"):
                sounding = False
            else:
                notes += _read_word(word, key, now, slot, on_downbeat=index == 0)
                sounding = True
            now += slot
    return notes, now


def _read_word(word, key, start, length, on_downbeat):
    if NOTE.sub("", word):
        raise ValueError(f"not a note: {word}")
    found = NOTE.findall(word)
    share = length / len(found)
    return [
        Note(
            start=start + index * share,
            length=share,
            pitch=key + SEMITONES[degree] + 12 * (octave.count("'") - octave.count(",")),
            step_up=3 if degree in "36" else 2,
            step_down=3 if degree in "51" else 2,
            ornaments=ornaments,
            on_downbeat=on_downbeat and index == 0,
        )
        for index, (degree, octave, ornaments) in enumerate(found)
    ]
