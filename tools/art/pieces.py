"""The default set: boxwood discs with a carved, painted character."""

from lettering import character
from palette import INK, IVORY, WOOD, WOOD_DARK, WOOD_LIGHT, darker, mix
from shapes import soft_shadow
from svg import Drawing, outline

KINDS = "kabnrcp"
LETTERS = {"r": "帥仕相傌俥炮兵", "b": "將士象馬車砲卒"}
PAINT = {"r": "#B02A18", "b": INK}
BOXWOOD = "#F6DFAE"
RADIUS = 44


def _face(art, side, kind, turn):
    art.circle(0, 0, RADIUS, art.linear(IVORY, BOXWOOD, "#C8964F", start=(0.3, 0), end=(0.7, 1)))
    polish = art.radial("#FDF0CF", BOXWOOD, "#E8C484", centre=(0.38, 0.3), radius=0.8)
    art.circle(0, 0, 40.5, polish)
    grain = "M-33-20Q-5-27 29-25M-39-5Q0-14 38-10M-38 11Q4 1 39 6M-30 25Q4 16 33 21"
    art.line(grain, WOOD, 0.8, stroke_opacity=0.1)

    # Light from above catches the lower wall of each cut.
    paint = PAINT[side]
    letter = character(LETTERS[side][KINDS.index(kind)], 56)
    art.ring(0.3, 0.9, 36, IVORY, 1.6)
    art.ring(0, 0, 36, paint, 1.6, stroke_opacity=0.85)
    with art.placed(0.5, 1.1, turn=turn):
        art.path(letter, IVORY, **outline(IVORY, 1.4))
    with art.placed(0, 0, turn=turn):
        art.path(letter, paint, **outline(darker(paint, 0.25), 1))


def draw_piece(art, side, kind, thickness=4.5, squash=1, turn=0):
    """A piece whose face is centred on the origin; `squash` and `thickness` tilt it away."""
    rise = RADIUS * squash
    wall = (
        f"M-{RADIUS} 0a{RADIUS} {rise:g} 0 0 1 {2 * RADIUS} 0v{thickness}"
        f"a{RADIUS} {rise:g} 0 0 1 -{2 * RADIUS} 0Z"
    )
    middle = mix(WOOD_LIGHT, WOOD, 0.35)
    rounding = art.linear((0, middle), (0.25, WOOD_LIGHT), (0.6, middle), (1, WOOD), end=(1, 0))
    art.path(wall, rounding, **outline(WOOD_DARK, 1.2), stroke_opacity=0.65)
    with art.placed(0, 0, squash=squash):
        _face(art, side, kind, turn)


def draw_from_above(art, side, kind, turn=0):
    soft_shadow(art, 0.5, 5.5, 49, 48, 0.7, 0.82)
    draw_piece(art, side, kind, turn=turn)


def draw_at_slant(art, side, kind, turn=0):
    soft_shadow(art, 4, 25, 56, 37, 0.6, 0.65)
    draw_piece(art, side, kind, 20, 0.68, turn)


def _piece(side, kind):
    art = Drawing(100)
    with art.placed(50, 48, 0.97):
        draw_from_above(art, side, kind)
    return art


def _preview():
    art = Drawing(220, 140)
    with art.placed(160, 58, 1.12):
        draw_from_above(art, "b", "k", 8)
    with art.placed(64, 72, 1.22):
        draw_from_above(art, "r", "k", -6)
    return art


def pictures():
    for side in LETTERS:
        for kind in KINDS:
            yield f"Piece301/{side}{kind}", _piece(side, kind)
    yield "PieceSkinView/i_piece301", _preview()
