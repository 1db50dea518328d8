#!/usr/bin/python3
"""Synthesises the game's sounds into assets/. The same code always gives the same files.

    tools/sound/make_sounds.py [NAME...]      all sounds, or only those named, such as Audio/Music_1

Needs the Debian packages python3-numpy and vorbis-tools. The results are checked in, so building the
game needs neither.
"""

import sys
from pathlib import Path

import numpy as np

import cues
import music
from instruments import wood_block
from studio import with_peak, write_ogg

ASSETS = Path(__file__).resolve().parents[2] / "assets"
EFFECT_QUALITY = 5
MUSIC_QUALITY = 1


def button_click():
    return with_peak(wood_block(760, np.random.default_rng(1)), decibels=-9)


def seeded(make, seed):
    return lambda: make(np.random.default_rng(seed))


# Resource name: what makes the sound, and its Vorbis quality.
SOUNDS = {
    "Audio/Audio_BtnClick": (button_click, EFFECT_QUALITY),
    "Audio/Music_1": (lambda: music.perform(music.MORNING_PAVILION), MUSIC_QUALITY),
    "Audio/Music_2": (lambda: music.perform(music.EVENING_RAIN), MUSIC_QUALITY),
    "Audio/Sfx_Click": (seeded(cues.piece_lifted, 2), EFFECT_QUALITY),
    "Audio/Sfx_Move": (seeded(cues.piece_set_down, 3), EFFECT_QUALITY),
    "Audio/Sfx_Start": (seeded(cues.start_bell, 4), EFFECT_QUALITY),
    "Audio/Sfx_Win": (seeded(cues.win_phrase, 5), EFFECT_QUALITY),
    "Audio/Sfx_Lose": (seeded(cues.lose_phrase, 6), EFFECT_QUALITY),
    "Audio/Sfx_Draw": (seeded(cues.draw_chime, 7), EFFECT_QUALITY),
}


def main(names):
    for name in names:
        if name not in SOUNDS:
            sys.exit(f"There is no sound {name}; choose from {', '.join(SOUNDS)}.")
    for name in names or SOUNDS:
        make, quality = SOUNDS[name]
        path = ASSETS / f"{name}.ogg"
        write_ogg(path, make(), quality)
        print(f"{name}: {path.stat().st_size / 1000:.0f} KB")


if __name__ == "__main__":
    main(sys.argv[1:])
