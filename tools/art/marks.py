"""What the table lays over the board: the marks of selection and of the last move, the dots of legal
moves, the count badge, the faint outlines of a capture tray's empty places, and the grounds of the
effects that announce the start, a check and a mate (their words are the game's texts, set on top).

The marks are white and of one colour, since the table tints them for the side they belong to.
"""

from lettering import character
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, IVORY, PAPER, PAPER_DEEP, WHITE,
                     WOOD, WOOD_DARK, WOOD_LIGHT, mix)
from pieces import KINDS, LETTERS
from shapes import rounded_path, soft_shadow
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
    """An empty point a move can reach: a full disc in a pale halo, big enough to be seen at a glance."""
    art = Drawing(100)
    art.circle(50, 50, 48, WHITE, fill_opacity=0.3)
    art.circle(50, 50, 27, WHITE)
    return art


def _target():
    """A piece a move can take: a ring around it with four notches pointing in, drawn over its rim."""
    art = Drawing(100)
    art.ring(50, 50, 44, WHITE, 6)
    for x1, y1, x2, y2 in ((50, 2, 50, 16), (50, 98, 50, 84), (2, 50, 16, 50), (98, 50, 84, 50)):
        art.line(f"M{x1} {y1}L{x2} {y2}", WHITE, 7)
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


def _seal_stone():
    """A square seal's print, 240 units wide: cinnabar with worn edges and a paper border cut inside."""
    art = Drawing(240)
    edge = (
        "M22 14Q120 8 218 13Q227 14 227 24Q232 80 226 140l-3 6 4 7Q229 190 227 216Q226 227 216 227"
        "Q150 232 60 226l-6-3-7 3Q30 229 22 227Q13 226 13 216Q8 120 14 24Q15 15 22 14Z"
    )
    art.path(edge, CINNABAR)
    art.path("M33 30H150M162 30H208V120M208 132V208H33V30", "none", **outline(PAPER, 7),
             stroke_linecap="butt", stroke_linejoin="miter")
    art.path("M60 60 66 58M180 188 186 184M44 150 47 155", "none", **outline(PAPER, 4), stroke_opacity=0.6)
    return art


def _banner():
    """A hand scroll of rice paper, 640 by 240, unrolled between two wooden rollers."""
    art = Drawing(640, 240)
    soft_shadow(art, 320, 132, 318, 112, 0.45, 0.85)
    art.rect(40, 34, 560, 172, art.linear(PAPER, PAPER_DEEP), **outline(mix(PAPER_DEEP, WOOD, 0.4), 1.5))
    art.rect(58, 48, 524, 144, "none", **outline(CINNABAR, 3))
    art.rect(66, 56, 508, 128, "none", **outline(CINNABAR, 1.2), stroke_opacity=0.7)
    for x in (14, 600):
        roller = art.linear(WOOD_DARK, WOOD_LIGHT, WOOD, WOOD_DARK, start=(0, 0), end=(1, 0))
        art.path(rounded_path(x, 18, 26, 204, 8), roller, **outline(WOOD_DARK, 1.5))
        for y in (14, 216):
            art.path(rounded_path(x + 4, y, 18, 10, 4), GOLD, **outline(WOOD_DARK, 1.2))
    return art


def pictures():
    yield "GameFx/seal", _seal_stone()
    yield "GameFx/banner", _banner()
    yield "GameMark/select", _select()
    yield "GameMark/from", _from()
    yield "GameMark/dot", _dot()
    yield "GameMark/target", _target()
    yield "GameMark/badge", _badge()
    for side in LETTERS:
        for kind in TRAY_KINDS:
            yield f"PiecePlaceHolder/{side}{kind}", _place(side, kind)
