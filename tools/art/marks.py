"""What the table lays over the board: the marks of selection and of the last move, the dots of legal
moves, the count badge, and the faint outlines of a capture tray's empty places.

The marks are white and of one colour, since the table tints them for the side they belong to.
"""

from lettering import character
from palette import CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, IVORY, WHITE, WOOD_DARK
from pieces import KINDS, LETTERS
from svg import Drawing, outline

# The tray sets out every kind but the king.
TRAY_KINDS = "rnbacp"


def _corners(art, reach, arm, width):
    """Four brackets whose outer corners lie `reach` from the middle of a 100-unit square."""
    for across in (-1, 1):
        for down in (-1, 1):
            x, y = 50 + across * reach, 50 + down * reach
            art.line(f"M{x} {y - down * arm}V{y}H{x - across * arm}", WHITE, width)


def _select():
    art = Drawing(100)
    _corners(art, 47, 17, 5.5)
    return art


def _from():
    art = Drawing(100)
    _corners(art, 24, 9, 4)
    art.ring(50, 50, 7, WHITE, 3)
    return art


def _dot():
    art = Drawing(100)
    art.circle(50, 50, 19, WHITE, fill_opacity=0.35)
    art.circle(50, 50, 13, WHITE)
    return art


def _badge():
    art = Drawing(48)
    art.circle(24, 25.5, 22, CINNABAR_DEEP)
    art.circle(24, 24, 22, art.linear(CINNABAR_LIGHT, CINNABAR, start=(0.3, 0), end=(0.7, 1)),
               **outline(IVORY, 2.4))
    return art


def _place(side, kind):
    """An empty place: the piece's rim and character cut as outlines into the tray."""
    art = Drawing(100)
    letter = character(LETTERS[side][KINDS.index(kind)], 54, 50, 48)
    for colour, x, y, opacity in ((IVORY, 50.6, 49.2, 0.3), (WOOD_DARK, 50, 48, 0.32)):
        art.ring(x, y, 41, colour, 2.4, stroke_opacity=opacity)
        art.ring(x, y, 34, colour, 1.2, stroke_opacity=opacity)
        with art.placed(x - 50, y - 48):
            art.path(letter, "none", **outline(colour, 1.6), stroke_opacity=opacity)
    return art


def pictures():
    yield "GameMark/select", _select()
    yield "GameMark/from", _from()
    yield "GameMark/dot", _dot()
    yield "GameMark/badge", _badge()
    for side in LETTERS:
        for kind in TRAY_KINDS:
            yield f"PiecePlaceHolder/{side}{kind}", _place(side, kind)
