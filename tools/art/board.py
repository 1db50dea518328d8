"""The boards: 9 by 10 points 80 units apart, the first at (60, 60) of 760 by 840.

Every board keeps this grid, since the table finds the points from the corners of the default one.
"""

import math
import random
from dataclasses import dataclass

from lettering import character
from palette import IVORY, WOOD, WOOD_DARK, WOOD_LIGHT, darker, lighter, mix
from svg import Drawing, outline, polygon, polyline, smooth

WIDTH, HEIGHT = 760, 840
MARGIN, STEP = 60, 80
FRAME = 14

@dataclass(frozen=True)
class Look:
    frame: tuple  # the slab's edge, light to dark
    surface: tuple  # the playing surface, from its lit middle outwards
    rim: str  # the edge of the playing surface
    line: str
    engraving: str  # the light that catches the lower wall of each cut line
    fibres: tuple  # the colours of the grain
    seed: int
    river: str = "楚河漢界"


CLASSIC = Look(
    frame=(WOOD, mix(WOOD, WOOD_DARK, 0.6), WOOD_DARK),
    surface=("#E7C283", "#DDB270", "#D0A05C"),
    rim=WOOD_DARK,
    line="#5A381C",
    engraving=lighter("#E7C283", 0.5),
    fibres=(WOOD, WOOD, IVORY),
    seed=201,
)
# Dark rosewood, its lines inlaid with pale gold.
ROSEWOOD = Look(
    frame=("#6A3520", "#4A2214", "#2E140B"),
    surface=("#7A3E24", "#66311B", "#4F2414"),
    rim="#24100A",
    line="#E8C886",
    engraving="#2A1009",
    fibres=("#3A180D", "#3A180D", "#A8643C"),
    seed=202,
    river="楚河汉界",
)
# Pale bamboo slips, lined in ink.
BAMBOO = Look(
    frame=("#B99A56", "#8F7440", "#5E4A26"),
    surface=("#EFE3B0", "#E2D29A", "#CDBB7E"),
    rim="#5E4A26",
    line="#3B3A22",
    engraving="#FAF3D2",
    fibres=("#A89048", "#BFA860", "#F4EBC4"),
    seed=203,
)
# Cool blue-grey stone, its lines cut and whitened.
BLUESTONE = Look(
    frame=("#6E7C86", "#4E5A63", "#323B42"),
    surface=("#8C9AA3", "#7B8992", "#67757E"),
    rim="#2A3238",
    line="#EEF2F2",
    engraving="#3A444B",
    fibres=("#5C6970", "#A7B3B9", "#56636A"),
    seed=204,
    river="楚河汉界",
)
# Golden nanmu, its lines in deep brown.
NANMU = Look(
    frame=("#C8923C", "#9A6A22", "#6A4512"),
    surface=("#F2CC7A", "#E6B860", "#D29E44"),
    rim="#6A4512",
    line="#5A3410",
    engraving="#FFE8B0",
    fibres=("#B07A28", "#FBE6A2", "#C88C30"),
    seed=205,
)
# Cinnabar lacquer, its lines in gold.
LACQUER = Look(
    frame=("#8E2414", "#6A1A0E", "#40100A"),
    surface=("#B23A26", "#9E3020", "#86261A"),
    rim="#3A0E08",
    line="#F0C86A",
    engraving="#5A140C",
    fibres=("#7A1E12", "#C85A3A", "#7A1E12"),
    seed=206,
    river="楚河汉界",
)
SURFACE, LINE = CLASSIC.surface, CLASSIC.line
MARKED_POINTS = [(file, rank) for file in (1, 7) for rank in (2, 7)] + [
    (file, rank) for file in range(0, 9, 2) for rank in (3, 6)
]


def grid_lines():
    """Ranks, files and palaces as lists of (file, rank); the inner files stop at the river."""
    lines = [[(0, rank), (8, rank)] for rank in range(10)]
    lines += [[(file, 0), (file, 9)] for file in (0, 8)]
    lines += [[(file, top), (file, top + 4)] for file in range(1, 8) for top in (0, 5)]
    return lines + [[(file, top), (8 - file, top + 2)] for file in (3, 5) for top in (0, 7)]


def point_marks(points=MARKED_POINTS):
    """The little brackets around the cannons' and soldiers' starting points."""
    bracket = (0.08, 0.23), (0.08, 0.08), (0.23, 0.08)
    return [
        [(file + across * x, rank + down * y) for x, y in bracket]
        for file, rank in points
        for across in (-1, 1)
        for down in (-1, 1)
        if 0 <= file + across <= 8
    ]


def _on_board(lines):
    return "".join(
        polyline([(MARGIN + STEP * file, MARGIN + STEP * rank) for file, rank in line])
        for line in lines
    )


def _grain(art, look):
    rng = random.Random(look.seed)
    stride = (HEIGHT - 2 * FRAME) / 7
    for x in range(FRAME + 12, WIDTH - FRAME - 8, 9):
        x += rng.uniform(-3, 3)
        sway = 16 * math.sin(math.pi * (x - FRAME) / (WIDTH - 2 * FRAME))
        fibre = [
            (x + sway * math.sin(step * 0.9 + x / 130) + rng.uniform(-1, 1), FRAME + stride * step)
            for step in range(8)
        ]
        art.line(smooth(fibre), rng.choice(look.fibres), rng.choice((0.8, 1.2, 2, 5)),
                 stroke_opacity=rng.uniform(0.04, 0.12), stroke_linecap="butt")


def _slab(art, look):
    edge = art.linear(*look.frame, end=(0.4, 1))
    art.rect(1, 1, WIDTH - 2, HEIGHT - 2, edge, rx=16, **outline(darker(look.frame[2], 0.5), 2))
    art.rect(4, 4, WIDTH - 8, HEIGHT - 8, "none", rx=13, **outline(WOOD_LIGHT, 1.2),
             stroke_opacity=0.45)
    top = FRAME, FRAME, WIDTH - 2 * FRAME, HEIGHT - 2 * FRAME
    art.rect(*top, art.radial(*look.surface, centre=(0.45, 0.4), radius=0.8), rx=5)
    _grain(art, look)
    art.rect(*top, "none", rx=5, **outline(look.rim, 2))


def _markings(art, colour, river):
    art.line(_on_board(grid_lines()), colour, 2.2)
    art.line(_on_board(point_marks()), colour, 2)
    art.rect(MARGIN - 9, MARGIN - 9, 8 * STEP + 18, 9 * STEP + 18, "none", **outline(colour, 4.5))
    for letter, x in zip(river, (175, 265, 495, 585)):
        art.path(character(letter, 58, x, HEIGHT / 2), colour)


def _board(look):
    art = Drawing(WIDTH, HEIGHT)
    _slab(art, look)
    with art.placed(0.8, 1.3):
        _markings(art, look.engraving, look.river)
    _markings(art, look.line, look.river)
    return art


def _icon(look):
    """A board with fewer lines, which still reads at the size of an item."""
    art = Drawing(128)
    art.rect(11, 9, 106, 114, look.frame[2], rx=9)
    art.rect(11, 5, 106, 113, art.linear(look.frame[0], mix(*look.frame[0::2], 0.5)), rx=9)
    art.rect(16, 10, 96, 103, art.linear(*look.surface), rx=5)
    ranks = "".join(f"M24 {y}H104" for y in (35, 52, 71, 88))
    files = "".join(f"M{x} 18V52M{x} 71V105" for x in (44, 64, 84))
    art.line(ranks + files + "M44 18 84 52M84 18 44 52M44 71 84 105M84 71 44 105", look.line, 1.3)
    art.line(polygon([(24, 18), (104, 18), (104, 105), (24, 105)]), look.line, 2.4)
    for letter, x in zip(look.river, (36, 51, 77, 92)):
        art.path(character(letter, 14, x, 61.5), look.line)
    return art


def pictures():
    for number, look in ((201, CLASSIC), (202, ROSEWOOD), (203, BAMBOO), (204, BLUESTONE), (205, NANMU),
                         (206, LACQUER)):
        yield f"BoardSkin/f_board_{number}", _board(look)
        yield f"ItemIcon/board_{number}", _icon(look)
