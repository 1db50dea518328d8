"""The diagrams of the game's help: five by five points of the board, and the marks drawn on them."""

import board
import pieces
from palette import CINNABAR, IVORY, JADE, WOOD_DARK
from svg import Drawing, outline, polyline

STEP, MARGIN = 44, 28
SIZE = 4 * STEP + 2 * MARGIN

# A diagram is drawn as it looks. Capitals are red pieces and small letters black ones; then
# o: can move here, x: may not, and ! after a piece: can be captured.
DIAGRAMS = {
    "general": (". . . . .", ". . . . .", ". o . . .", "x K o . .", ". o . . ."),
    "advisor": (". . . . .", ". . . . .", ". o . o .", ". . A . .", ". o . o ."),
    "elephant": ("o . . . x", ". . . p .", ". . B . .", ". . . . .", "o . . . o"),
    "horse": (". x . x .", "o . p . o", ". . N . .", "o . . . o", ". o . o ."),
    "chariot": (". n! . . .", ". o . . .", ". o . . .", "o R o o o", ". o . . ."),
    "cannon": (". r! . . .", ". p . . .", ". o . . .", "o C o o o", ". o . . ."),
    "soldier": (". . . o .", ". . o P o", ". . . . .", "o . . . .", "P x . . ."),
    "facing": (". . k . .", ". . . . .", ". . . . .", ". . . . .", ". . x K ."),
    "mate": ("R . k! . .", ". . . . R", ". . . . .", ". . . . .", ". . . . ."),
}
# The row of the palace's middle point, and the row that the river lies below.
PALACES = {"general": 3, "advisor": 3, "mate": 1}
RIVERS = {"soldier": 2}


def _at(file, rank):
    return MARGIN + STEP * file, MARGIN + STEP * rank


def _move(art):
    art.circle(0, 0, 9, JADE, **outline(IVORY, 2.5))


def _capture(art, radius=24):
    art.ring(0, 0, radius, IVORY, 7)
    art.ring(0, 0, radius, CINNABAR, 4)


def _barred(art):
    cross = "M-8-8 8 8M8-8-8 8"
    art.line(cross, IVORY, 9)
    art.line(cross, CINNABAR, 4.5)


def _grid(art, palace, river):
    art.rect(1, 1, SIZE - 2, SIZE - 2, art.linear(*board.SURFACE), rx=12, **outline(WOOD_DARK, 2))
    spans = [(0, 4)] if river is None else [(0, river), (river + 1, 4)]
    lines = [[(0, rank), (4, rank)] for rank in range(5)]
    lines += [[(file, top), (file, bottom)] for file in range(5) for top, bottom in spans]
    if palace is not None:
        art.rect(*_at(1, palace - 1), 2 * STEP, 2 * STEP, IVORY, fill_opacity=0.3)
        lines += [[(file, palace - 1), (4 - file, palace + 1)] for file in (1, 3)]
    if river is not None:
        art.rect(*_at(0, river), 4 * STEP, STEP, JADE, fill_opacity=0.22)
        x, y = _at(0.6, river + 0.5)
        for start in (x, x + 78):
            art.line(f"M{start} {y}q6-7 12 0t12 0 12 0 12 0", JADE, 2, stroke_opacity=0.7)
    art.line("".join(polyline([_at(*end) for end in line]) for line in lines), board.LINE, 1.4)


def _sign(art, sign):
    if sign == "o":
        _move(art)
    elif sign == "x":
        _barred(art)
    else:
        with art.placed(0, -1, 0.48):
            pieces.draw_from_above(art, "r" if sign[0].isupper() else "b", sign[0].lower())
        if sign.endswith("!"):
            _capture(art)


def _diagram(name):
    art = Drawing(SIZE)
    _grid(art, PALACES.get(name), RIVERS.get(name))
    for rank, row in enumerate(DIAGRAMS[name]):
        for file, sign in enumerate(row.split()):
            if sign != ".":
                with art.placed(*_at(file, rank)):
                    _sign(art, sign)
    return art


def _legend(draw):
    art = Drawing(36)
    with art.placed(18, 18):
        draw(art)
    return art


def pictures():
    for name in DIAGRAMS:
        yield f"Rules/{name}", _diagram(name)
    yield "Rules/mark_move", _legend(_move)
    yield "Rules/mark_capture", _legend(lambda art: _capture(art, 13))
    yield "Rules/mark_barred", _legend(_barred)
