"""Small decorations of the controls, and the remote's pointing hand."""

import shapes
from palette import CINNABAR, GOLD, INK, IVORY, SKIN, WHITE, WOOD
from svg import Drawing, outline


def _finger():
    """The fingertip is near (10, 8) of 96 by 96."""
    art = Drawing(96)
    hand = (
        "M-7 7a7 7 0 0 1 14 0V30C9 24 19 25 19 33C22 28 30 30 30 37C33 33 40 35 40 42V54"
        "Q40 65 34 72H2Q-6 66-13 57L-21 46C-25 39-17 33-11 40L-7 45Z"
    )
    cuff = shapes.rounded_path(-2, 69, 40, 13, 3)
    with art.placed(10, 8, 0.92, -30):
        art.path(hand + cuff, WHITE, **outline(WHITE, 10))
        art.path(hand, art.linear(IVORY, SKIN), **outline(INK, 3.4))
        art.line("M7 30V41M19 33V42M30 37V44M-7 45V50", WOOD, 2.4)
        art.path(cuff, CINNABAR, **outline(INK, 3.4))
        art.line("M3 75.5H33", GOLD, 2.4)
    return art


def _corner():
    art = Drawing(64)
    with art.group(stroke_linecap="square", stroke_linejoin="miter"):
        art.line("M4 4H14V14H4Z", WHITE, 2.5)
        for transform in ("scale(1)", "matrix(0 1 1 0 0 0)"):
            art.line("M62 4H22V22H14V14H38V10.5M46 11H54", WHITE, 2.5, transform=transform)
    return art


def _divider():
    art = Drawing(400, 24)
    art.path("M200 5 206 12 200 19 194 12Z", WHITE)
    for _ in art.both_sides(200):
        art.line("M190 13C184 22 168 22 167 12C166.5 3 180 2 180 10C180 14 174 14.5 173.5 11",
                 WHITE, 2)
        art.line("M167 14C163 20 153 19 153 12.5C153 7 161 7 160.5 12", WHITE, 1.8)
        art.path("M153 11.8Q146 10.6 130 10.9L2 12 130 13.1Q146 13.4 154 14.5Z", WHITE)
    return art


def _seal():
    art = Drawing(64)
    with art.placed(32, 32):
        shapes.seal(art, "弈")
    return art


def pictures():
    yield "Common/finger", _finger()
    yield "Common/corner", _corner()
    yield "Common/divider", _divider()
    yield "Common/seal", _seal()
