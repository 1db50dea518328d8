#!/usr/bin/python3
"""Redraws every picture under assets/. The same scripts always give the same files.

Needs the Debian packages python3-fonttools and fonts-lxgw-wenkai. The pictures are committed, so
building the game does not run this.

Each subject is a module whose pictures() yields (resource name, Drawing); one whose pictures come
with data that places things on them also has data(), which yields (file name, text).
"""

from pathlib import Path

import avatars
import board
import brand
import chapters
import icons
import items
import landscape
import levelmap
import marks
import ornaments
import pieces
import emblems
import ranks
import rules
import scenes
import seasons

SUBJECTS = (avatars, board, brand, chapters, emblems, icons, items, landscape, levelmap, marks,
            ornaments, pieces, ranks, rules, scenes, seasons)
ASSETS = Path(__file__).resolve().parents[2] / "assets"


def main():
    for subject in SUBJECTS:
        for name, drawing in subject.pictures():
            file = ASSETS / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(drawing.document(), encoding="utf-8")
        for name, text in getattr(subject, "data", tuple)():
            (ASSETS / name).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
