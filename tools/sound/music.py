"""The background music: the scores (see notation.py) and how they are played."""

from dataclasses import dataclass

import numpy as np

import notation
from instruments import flute, zither
from studio import Loop, with_loudness


@dataclass
class Piece:
    key: int  # MIDI number of note 1 for the right hand; the flute is an octave up, the left hand one down
    tempo: int
    beats_per_bar: int
    flute: str
    right_hand: str
    left_hand: str


def tacet(bars, beats_per_bar):
    return ("0 " * 2 * beats_per_bar + "|") * bars


# In D, resting on note 1. Three strains of eight bars: the zither states the tune; the flute answers
# with a higher one over running chords; both play the first tune, the zither filling in its pauses.
MORNING_PAVILION = Piece(
    key=62,
    tempo=66,
    beats_per_bar=4,
    flute=tacet(8, 4)
    + """
        5/ -  -  6   1'~ -  -  6  | 5  6  53 2   3~  -  -  0  |
        3  -  -  5   6^~ -  -  5  | 3  5  32 1   2~  -  -  0  |
        6, -  1  2   3^  -  5  6  | 1'~ - -  2'  6~  -  -  0  |
        5  -  65 3   2   -  3  1  | 2~ -  -  -   -   -  0  0  |

        3  -  5  6   5~  -  -  3  | 2  3  1  6,  2~  -  -  0  |
        2  -  3  5   3^~ -  -  2  | 1  2  6, 1   5,~ -  -  0  |
        6, 1  2  3   6/~ -  -  1' | 6  5  3  5   3~  -  -  0  |
        2^ -  -  3   5   3  2  6, | 1~ -  -  -   -   0  0  0  |""",
    right_hand=r"""
        3  -  5  6   5~  -  -  3  | 2  3  1  6,  2~  -  -  -  |
        2  -  3  5   3/~ -  -  2  | 1  2  6, 1   5,~ -  -  -  |
        6, 1  2  3   6/~ -  -  1' | 6  5  3  5   3\  -  -  -  |
        2^ -  -  3   5   3  2  6, | 1~ -  -  -   -   -  5,6,1 235 |

        1' -  -  -   0   0  0  0  | 0  0  0  0   0   6  5  3  |
        6, -  -  -   0   0  0  0  | 0  0  0  0   0   5  3  2  |
        3~ -  -  -   0   0  0  0  | 0  0  0  0   0   3  5  6  |
        5~ -  -  -   0   0  0  0  | 0  0  0  0   2'  1'65 321 6,5, |

        3  -  -  -   5   -  1' -  | 2  -  -  -   0   5  65 3  |
        2  -  -  -   3/  -  6  -  | 1  -  -  -   0   2  32 1  |
        6, -  -  -   6*  -  -  -  | 3  -  -  -   0   1' 65 3  |
        2  -  -  -   5   -  2  -  | 1  -  3  5   1'~ -  -  -  |""",
    left_hand="""
        1  -  -  -   5   -  -  -  | 5, -  -  -   -   2  5  -  |
        6, -  -  -   3   -  -  -  | 5, -  -  -   -   2  3  5  |
        6, -  3  -   6   -  -  -  | 1  -  5  -   1'  -  -  -  |
        2  -  6  -   5,  -  -  -  | 1  -  5  3   1   -  -  -  |

        1  5  1' 2'  3'  -  1' 5  | 1  5  1' 5   3   -  -  -  |
        6, 3  6  1'  3'  -  1' 6  | 5, 2  5  6   5   -  -  -  |
        6, 3  6  1'  6   -  3  -  | 2  6  2' 3'  6   -  -  -  |
        1  5  1' 5   2   6  2' 6  | 5, 2  5  6   5,  -  -  -  |

        1  5  1' -   3   5  1' -  | 5, 2  5  -   2   -  -  -  |
        2  6  2' -   6,  3  6  -  | 1  5  3  -   5,  -  -  -  |
        6, 3  6  -   1'  -  6  -  | 1  5  1' -   6,  -  -  -  |
        2  6  2' -   5,  2  5  -  | 1  -  -  -   -   -  5, -  |""",
)

# In G, resting on note 6, in three time. Four bars of falling drops; the flute's song; the zither's
# answer in tremolo; the song again, now turning home.
EVENING_RAIN = Piece(
    key=55,
    tempo=60,
    beats_per_bar=3,
    flute=tacet(4, 3)
    + """
        6, -  -  1   2  -  | 3~  -  -  -   5  3  | 2^ -  -  3  1  2  | 6,~ - -  -  -  0 |
        3  -  -  5   6/ -  | 5~  -  -  6   3  2  | 1  -  2  5  32 1  | 2~  - -  -  -  0 |"""
    + tacet(6, 3)
    + """
        0  0  0  0   5  -  | 3~  -  -  -   -  0  |

        6, -  -  1   2  -  | 3^~ -  -  -   5  3  | 2^ -  -  3  5  6  | 3~  - -  -  -  0 |
        6/ -  -  1'  6  5  | 3~  -  -  5   2  3  | 1  -  21 6, 5, -  | 6,~ - -  -  -  0 |""",
    right_hand=r"""
        0  0  3'' -  6' -  | 0   0  2'' -  5' -  | 0  0  1'' - 6' 5' | 3'\ - -  -  -  - |

        0  0  0  0   0  0  | 0   0  6' -   0  0  | 0  0  0  0  0  0  | 0  0  3' 5' 6' - |
        0  0  0  0   0  0  | 0   0  1'' -  0  0  | 0  0  0  0  0  0  | 0  0  0  0  561' 2'3'5' |

        6'* - -  -   5' 6' | 1''* - -  -   6' 5' | 3'/~ - - 5' 6' 3' | 5'* - -  -  -  - |
        2'  - 3' 5'  6'/ - | 3'*  - -  -   2' 1' | 2'^ -  1' 6 5  1' | 3'~ - -  -  2'1'6 53 |

        6  -  -  -   0  0  | 0   0  1'' 6' 0  0  | 0  0  5' -  0  0  | 0  0  1'' 6' 5' 3' |
        6  -  -  -   0  0  | 0   0  5' -   0  0  | 0  0  0  0  0  0  | 0  0  1' 3' 6'~ - |""",
    left_hand="""
        6, 3  6  -   -  -  | 5,  2  5  -   -  -  | 1  5  1' -  -  -  | 6, -  3  -  5  - |

        6, 3  6  -   3  -  | 1   5  1' -   5  -  | 2  6  2' -  6  -  | 6, 3  6  -  -  - |
        6, 3  6  -   1' -  | 1   5  1' -   3' -  | 6, 3  6  -  1' -  | 5, 2  5  6  -  - |

        6, 3  6  1'  3' -  | 1   5  1' 2'  3' -  | 6, 3  6  1' -  -  | 5, 2  5  6  2' - |
        2  6  2' -   6  -  | 1   5  1' -   5  -  | 2  6  -  -  5, -  | 3  -  6  -  -  - |

        6, 3  6  1'  3' -  | 1   5  1' -   5  -  | 2  6  2' -  6  -  | 1  5  1' -  -  - |
        2  6  2' 3'  2' -  | 1   5  1' -   5  -  | 6, 3  6  -  5, -  | 6, 3  6  -  -  - |""",
)


def _phrases(notes):
    """Splits the flute's notes where it rests."""
    phrase = []
    for note in notes:
        if phrase and note.start > phrase[-1].start + phrase[-1].length + 0.01:
            yield phrase
            phrase = []
        phrase.append(note)
    yield phrase


def _pluck(loop, notes, level, pan, rng):
    for note in notes:
        # A player leans on the downbeat, brushes lightly through a run, and is never quite on time.
        force = 0.95 if note.on_downbeat else 0.5 if note.length < 0.2 else 0.78
        late = rng.uniform(0.02, 0.036)
        for start, sound in zither(note, force * rng.uniform(0.92, 1.05), rng):
            loop.add(start + late, level * sound, pan + (note.pitch - 60) / 90)


def perform(piece):
    """The piece as a seamless stereo loop."""
    rng = np.random.default_rng(piece.key)
    voices = [(piece.flute, 12), (piece.right_hand, 0), (piece.left_hand, -12)]
    (melody, right, left), lengths = zip(
        *(notation.read(tune, piece.key + shift, piece.tempo, piece.beats_per_bar) for tune, shift in voices)
    )
    if len(set(lengths)) != 1:
        raise ValueError(f"the voices differ in length: {lengths}")

    loop = Loop(lengths[0])
    _pluck(loop, right, level=1, pan=-0.18, rng=rng)
    _pluck(loop, left, level=0.42, pan=0.05, rng=rng)
    for phrase in _phrases(melody):
        loop.add(phrase[0].start, 0.16 * flute(phrase, rng), pan=0.22)
    # Quiet enough for the sound of a move to stand out.
    return with_loudness(loop.in_room(seconds=2.2, wetness=0.2, rng=rng), decibels=-25)
