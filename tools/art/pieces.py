"""The carved discs of every piece set: boxwood, with a character or a small picture cut into the face."""

from lettering import character
from dataclasses import dataclass

from palette import CINNABAR, INK, IVORY, WOOD, WOOD_DARK, WOOD_LIGHT, darker, mix
from shapes import soft_shadow, tapered
from svg import Drawing, outline

KINDS = "kabnrcp"
LETTERS = {"r": "帥仕相傌俥炮兵", "b": "將士象馬車砲卒"}
PAINT = {"r": "#B02A18", "b": INK}
BOXWOOD = "#F6DFAE"
POLISH = "#FDF0CF", BOXWOOD, "#E8C484"
RADIUS = 44
# A fallen king's wood has lost its polish and its paint has gone to ash.
FADED_WOOD = "#D9CDB5"
FADED_POLISH = "#ECE4D3", FADED_WOOD, "#C9BBA0"
FADED_PAINT = {"r": "#8E7A70", "b": "#6E6961"}


@dataclass(frozen=True)
class Finish:
    """What a set is made of: the disc's wall, its polished face, and the paint of each side."""

    wall: tuple = (WOOD_LIGHT, WOOD)  # lit and shaded
    edge: str = "#C8964F"
    polish: tuple = POLISH
    paint: tuple = (PAINT["r"], PAINT["b"])
    cut: str = IVORY  # the light caught by each cut


BOXWOOD_FINISH = Finish()
FINISHES = {
    303: Finish(("#F4F1E6", "#C9C3B0"), "#B8B09A", ("#FFFFFA", "#F2EFE4", "#D9D3C2"), ("#B02A18", "#3A4A3A")),
    304: Finish(("#5A4636", "#241A12"), "#3A2A1E", ("#4A3A2E", "#30241A", "#1E160F"), ("#E8B84A", "#D8DCE0"),
                "#6A5848"),
    305: Finish(("#F6D98A", "#B67E26"), "#B67E26", ("#FFF3C8", "#F0D080", "#D8A848"), ("#A02010", "#3A2410")),
    306: Finish(("#F2F4F6", "#B8C2CC"), "#9AA8B6", ("#FFFFFF", "#EEF2F6", "#CCD6E0"), ("#2A4E9A", "#1E2E5A")),
}


def letter_mark(side, kind):
    """The face of the default set: the piece's character, 56 units tall."""
    shape = character(LETTERS[side][KINDS.index(kind)], 56)

    def carve(art, colour, edge):
        art.path(shape, colour, **outline(edge, 1.4 if colour == IVORY else 1))

    return carve


def _face(art, paint, carve, turn, polish=POLISH, edge="#C8964F", cut=IVORY):
    art.circle(0, 0, RADIUS, art.linear(IVORY, polish[1], edge, start=(0.3, 0), end=(0.7, 1)))
    polish = art.radial(*polish, centre=(0.38, 0.3), radius=0.8)
    art.circle(0, 0, 40.5, polish)
    grain = "M-33-20Q-5-27 29-25M-39-5Q0-14 38-10M-38 11Q4 1 39 6M-30 25Q4 16 33 21"
    art.line(grain, WOOD, 0.8, stroke_opacity=0.1)

    # Light from above catches the lower wall of each cut.
    art.ring(0.3, 0.9, 36, cut, 1.6)
    art.ring(0, 0, 36, paint, 1.6, stroke_opacity=0.85)
    with art.placed(0.5, 1.1, turn=turn):
        carve(art, IVORY, IVORY) if cut == IVORY else carve(art, cut, cut)
    with art.placed(0, 0, turn=turn):
        carve(art, paint, darker(paint, 0.25))


def _defeat(art):
    """A crack across the face and a cinnabar cross brushed over it."""
    crack = "M-30-24-17-13-20-6-6 1-9 9 4 14 2 22 15 30"
    art.line(crack, IVORY, 2.2, transform="translate(0.6 1)")
    art.line(crack, darker(WOOD_DARK, 0.3), 1.5)
    strokes = [[(-23, -25), (-8, -9), (8, 8), (24, 25)], [(23, -24), (8, -8), (-9, 9), (-24, 26)]]
    for points in strokes:
        art.path(tapered(points, 7.5, 4.5), CINNABAR, fill_opacity=0.9)


def draw_piece(art, side, kind, thickness=4.5, squash=1, turn=0, mark=letter_mark, fallen=False,
               finish=BOXWOOD_FINISH):
    """A piece whose face is centred on the origin; `squash` and `thickness` tilt it away.

    `mark(side, kind)` gives what is carved into the face; a `fallen` piece is a defeated king.
    """
    rise = RADIUS * squash
    wall = (
        f"M-{RADIUS} 0a{RADIUS} {rise:g} 0 0 1 {2 * RADIUS} 0v{thickness}"
        f"a{RADIUS} {rise:g} 0 0 1 -{2 * RADIUS} 0Z"
    )
    light, body = (mix(finish.wall[0], FADED_WOOD, 0.6), "#8C8170") if fallen else finish.wall
    middle = mix(light, body, 0.35)
    rounding = art.linear((0, middle), (0.25, light), (0.6, middle), (1, body), end=(1, 0))
    art.path(wall, rounding, **outline(WOOD_DARK, 1.2), stroke_opacity=0.65)
    with art.placed(0, 0, squash=squash):
        if fallen:
            _face(art, FADED_PAINT[side], mark(side, kind), turn - 24, FADED_POLISH)
            _defeat(art)
        else:
            paint = finish.paint[0 if side == "r" else 1]
            _face(art, paint, mark(side, kind), turn, finish.polish, finish.edge, finish.cut)


def draw_from_above(art, side, kind, turn=0, **style):
    soft_shadow(art, 0.5, 5.5, 49, 48, 0.7, 0.82)
    draw_piece(art, side, kind, turn=turn, **style)


def draw_at_slant(art, side, kind, turn=0, **style):
    soft_shadow(art, 4, 25, 56, 37, 0.6, 0.65)
    draw_piece(art, side, kind, 20, 0.68, turn, **style)


def piece_sprite(side, kind, **style):
    art = Drawing(100)
    with art.placed(50, 48, 0.97):
        draw_from_above(art, side, kind, **style)
    return art


def set_sprites(atlas, **style):
    """Every sprite of a set: "rk" to "bp", and "rkm", "bkm" for a mated king."""
    for side in LETTERS:
        for kind in KINDS:
            yield f"{atlas}/{side}{kind}", piece_sprite(side, kind, **style)
        yield f"{atlas}/{side}km", piece_sprite(side, "k", fallen=True, **style)


def preview(**style):
    art = Drawing(220, 140)
    with art.placed(160, 58, 1.12):
        draw_from_above(art, "b", "k", 8, **style)
    with art.placed(64, 72, 1.22):
        draw_from_above(art, "r", "k", -6, **style)
    return art


def pictures():
    yield from set_sprites("Piece301")
    yield "PieceSkinView/i_piece301", preview()
    for number, finish in FINISHES.items():
        yield from set_sprites(f"Piece{number}", finish=finish)
        yield f"PieceSkinView/i_piece{number}", preview(finish=finish)
