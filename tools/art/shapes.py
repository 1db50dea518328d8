"""Shapes and motifs that several subjects share."""

import math

from lettering import character
from palette import CINNABAR, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, INK, IVORY, JADE, PAPER
from svg import number, outline, point, polar, polygon, smooth


def circle_path(x, y, radius):
    arc = f"a{number(radius)} {number(radius)} 0 1 0 "
    return f"M{point((x - radius, y))}{arc}{number(2 * radius)} 0{arc}{number(-2 * radius)} 0Z"


def rounded_path(x, y, width, height, radius):
    arc = f"a{radius} {radius} 0 0 1 "
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{arc}{radius} {radius}v{down}{arc}{-radius} {radius}"
        f"h{-across}{arc}{-radius} {-radius}v{-down}{arc}{radius} {-radius}Z"
    )


def star_points(x, y, outer, inner, tips=5):
    """The corners of a star with one tip straight up, tips and notches in turn."""
    return [polar(x, y, inner if i % 2 else outer, i * 180 / tips - 90) for i in range(2 * tips)]


def leaf(x, y, length, degrees, fullness=0.12):
    """Path data of a pointed leaf that grows from (x, y)."""
    belly = polar(x, y, length * 0.35, degrees)
    left, right = (polar(*belly, length * fullness * 2, degrees + side) for side in (-90, 90))
    tip = polar(x, y, length, degrees)
    return f"M{point((x, y))}Q{point(left)} {point(tip)}Q{point(right)} {point((x, y))}Z"


def tapered(points, first_width, last_width):
    """Path data of a brush stroke along `points` whose width changes evenly."""
    left, right = [], []
    for index, position in enumerate(points):
        before, after = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        half = (first_width + (last_width - first_width) * index / (len(points) - 1)) / 2
        left.append(polar(*position, half, heading - 90))
        right.append(polar(*position, half, heading + 90))
    return smooth(left) + "L" + smooth(right[::-1])[1:] + "Z"


def soft_shadow(art, x, y, rx, ry, opacity=0.4, core=0.6):
    """A blurred ellipse; a gradient does it, since Qt draws no filters."""
    edge = (core + 1) / 2
    fade = art.radial((core, INK, opacity), (edge, INK, opacity * 0.35), (1, INK, 0))
    art.ellipse(x, y, rx, ry, fade)


def sparkle(art, x, y, radius, colour=IVORY):
    art.path(polygon(star_points(x, y, radius, radius * 0.3, 4)), colour)


def seal(art, letter):
    """A cinnabar seal with worn edges, 64 units wide around the origin."""
    stone = "M-26-30Q0-31.5 25-30Q30-30 30-25Q31.5-2 30 10l-1 2 1.2 2L30 25Q30 30 24 30"
    art.path(stone + "Q0 31.5-12 30l-2-1-2 1L-25 30Q-30 30-30 24Q-31.5 0-30-25Q-30-30-26-30Z",
             CINNABAR)
    art.line("M-8-25H25V6M25 10V25H-25V-25H-12", PAPER, 1.6)
    art.path(character(letter, 44), PAPER, **outline(PAPER, 0.8))


def gilding(art):
    return art.linear(GOLD_LIGHT, GOLD, GOLD_DEEP, start=(0.25, 0), end=(0.75, 1))


def gilded(art, data, edge=2):
    art.path(data, gilding(art), **outline(GOLD_DARK, edge))


def crown(art):
    """A golden crown 100 units wide around the origin."""
    gilded(art, "M-36 26-46-20-21 0 0-36 21 0 46-20 36 26Z", 2.5)
    for x, y in ((-46, -22), (0, -38), (46, -22)):
        gilded(art, circle_path(x, y, 6), 2.5)
    gilded(art, rounded_path(-39, 24, 78, 13, 5), 2.5)
    art.path("M0-10 9 4 0 17-9 4Z", CINNABAR, **outline(IVORY, 1.6))
    for x in (-24, 24):
        art.circle(x, 13, 4.2, JADE, **outline(IVORY, 1.4))
