"""The title, the application's icon and the still life of the start screen."""

import math
import random

from fontTools.pens.basePen import BasePen

import board
import lettering
import pieces
import shapes
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, INK, INK_SOFT, IVORY, WOOD,
                     WOOD_DARK, mix)
from svg import Drawing, outline, polar, polygon, polyline, smooth


class _SamplingPen(BasePen):
    """Collects an outline as contours of closely spaced points."""

    def __init__(self):
        super().__init__(None)
        self.contours = []

    def _moveTo(self, start):
        self.contours.append([complex(*start)])

    def _lineTo(self, end):
        self._curveToOne(self._getCurrentPoint(), end, end)

    def _curveToOne(self, *controls):
        a, b, c, d = (complex(*p) for p in (self._getCurrentPoint(), *controls))
        steps = max(1, round(abs(d - a) / 3))
        for t in (step / steps for step in range(1, steps + 1)):
            s = 1 - t
            self.contours[-1].append(s**3 * a + 3 * s * s * t * b + 3 * s * t * t * c + t**3 * d)


def _brushed(letter, size, rng):
    """A character as a loaded brush would write it: rising, swelling and a little ragged."""
    pen = _SamplingPen()
    lettering.trace(letter, pen, size)
    data = ""
    for contour in pen.contours:
        edge = []
        for index, here in enumerate(contour):
            along = contour[(index + 2) % len(contour)] - contour[index - 2]
            outward = along / (abs(along) or 1) * -1j
            pressure = 1.5 * math.sin(here.real / 31 + here.imag / 43)
            swell = 0.6 + 3.4 * outward.real**2 + pressure + rng.uniform(-0.45, 0.45)
            moved = here + outward * swell
            edge.append((moved.real, moved.imag - 0.07 * moved.real))
        data += polygon(edge)
    return data


def _logo():
    art = Drawing(560, 300)
    rng = random.Random(7)
    # One sweep of a dry brush, bristle by bristle, rings the first character.
    for bristle in range(16):
        radius = 116 + 1.6 * bristle
        arc = range(110 + rng.randrange(14), 370 + rng.randrange(70), 12)
        sweep = [polar(152, 150, radius, degrees) for degrees in arc]
        art.path(shapes.tapered(sweep, 4, 0.2), CINNABAR, fill_opacity=rng.uniform(0.08, 0.24))
    ink = art.linear(mix(INK, INK_SOFT, 0.35), INK, "#17110B", end=(0.4, 1))
    for letter, size, x, y in (("象", 238, 150, 146), ("棋", 222, 384, 156)):
        with art.placed(x, y):
            art.path(_brushed(letter, size, rng), ink)
    with art.placed(526, 232, 0.82, 3):
        shapes.seal(art, "弈")
    return art


def _app_icon():
    art = Drawing(256)
    lacquer = art.radial(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP, centre=(0.4, 0.25), radius=0.9)
    art.rect(0, 0, 256, 256, lacquer, rx=54)
    art.line("M128 14V242M14 128H242M28 28 228 228M228 28 28 228", GOLD, 2.5, stroke_opacity=0.45)
    art.rect(14, 14, 228, 228, "none", rx=42, **outline(GOLD, 3.5))
    with art.placed(128, 123, 2.1):
        pieces.draw_from_above(art, "r", "k")
    return art


# The still life shows the board from its corner (0, 0) out to this many points each way.
_EXTENT = 3.45
_RIM = -0.55


def _project(file, rank, drop=0):
    """Where a board point lands in the still life, and how large things are there."""
    turn = math.radians(39)
    across = file * math.cos(turn) - rank * math.sin(turn)
    away = file * math.sin(turn) + rank * math.cos(turn)
    size = 1 / (1 + 0.085 * away)
    return 304 + 120 * across * size, 302 + (drop - 74 * away) * size, size


def _projected(points, drop=0):
    return [_project(*position, drop)[:2] for position in points]


def _square(near, far):
    return [(near, near), (far, near), (far, far), (near, far)]


def _board_corner(art):
    near, right, _, left = corners = _square(_RIM, _EXTENT)
    shadow = polyline(_projected([left, near, right], 32))
    for spread in range(8):
        art.line(shadow, INK, 4 + 3 * spread, stroke_opacity=0.03)
    for end, shade in ((left, 0.25), (right, 0.75)):
        wall = _projected([end, near]) + _projected([near, end], 30)
        colour = mix(WOOD, WOOD_DARK, shade)
        art.path(polygon(wall), art.linear(colour, WOOD_DARK), **outline(colour, 3))
    art.path(polygon(_projected(corners)), WOOD, **outline(WOOD, 3))
    art.line(polyline(_projected([left, near, right])), GOLD, 1.5, stroke_opacity=0.7)
    inner = _RIM + 0.13, _EXTENT - 0.04
    art.path(polygon(_projected(_square(*inner))), art.linear(*reversed(board.SURFACE)))
    _corner_markings(art, *inner)


def _corner_markings(art, near, far):
    rng = random.Random(3)
    for fibre in range(1, 38):
        file = near + (far - near) * fibre / 38
        run = [(file + rng.uniform(-0.03, 0.03), near + (far - near) * i / 4) for i in range(5)]
        art.line(smooth(_projected(run)), rng.choice((WOOD, IVORY)), 1.4, stroke_opacity=0.12)
    lines = [[(i, 0), (i, far)] for i in range(4)] + [[(0, i), (far, i)] for i in range(4)]
    lines += board.point_marks([(1, 2), (0, 3), (2, 3)]) + [[(3, 0), (far, far - 3)]]
    lines += [[(3, 2), (far, 5 - far)]]
    art.line("".join(polyline(_projected(line)) for line in lines), board.LINE, 2)
    art.line(polyline(_projected([(far, -0.12), (-0.12, -0.12), (-0.12, far)])), board.LINE, 4)


def _hero():
    art = Drawing(640, 440)
    _board_corner(art)
    for side, kind, file, rank, scale, turn in (
        ("b", "k", 2.7, 2.6, 1.62, 6),
        ("b", "n", 0.65, 2.45, 1.55, -14),
        ("r", "c", 2.55, 0.7, 1.55, 14),
        ("r", "k", 0.68, 0.62, 2.0, -4),
    ):
        x, y, size = _project(file, rank)
        with art.placed(x, y - 20 * scale * size, scale * size):
            pieces.draw_at_slant(art, side, kind, turn)
    return art


def pictures():
    yield "Common/logo", _logo()
    yield "Common/app_icon", _app_icon()
    yield "Common/hero", _hero()
