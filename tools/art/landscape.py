"""The default background: an ink-wash landscape, pale enough for dark text to read on it.

A phone shows only the middle 720 units across and a television the middle 900 down, so the sun,
the birds and the boat sit where both see them, and each crop has its own tree at the edge.
"""

import math
import random

from palette import CINNABAR, INK_SOFT, JADE, PAPER, PAPER_DEEP, WOOD, lighter, mix
from shapes import leaf, tapered
from svg import Drawing, outline, point, polar, polygon, smooth

SIZE = 1600
MIST = lighter(PAPER, 0.35)
WASH = mix(JADE, "#66707A", 0.55)
FOLIAGE = mix(mix(JADE, INK_SOFT, 0.35), PAPER, 0.62)
BARK = mix(INK_SOFT, PAPER, 0.66)

# From far to near: the height of the foot, the strength of the ink, and (x, height, half width).
RANGES = (
    (800, 0.13, ((120, 300, 170), (400, 230, 150), (760, 200, 160), (1130, 250, 150),
                 (1450, 330, 170))),
    (940, 0.21, ((250, 300, 110), (570, 400, 115), (440, 290, 90), (690, 250, 90),
                 (1340, 370, 115), (1200, 240, 100), (1530, 270, 100))),
    (1100, 0.26, ((40, 380, 130), (210, 230, 110), (1090, 290, 105), (970, 170, 90),
                  (1240, 190, 110))),
    (1230, 0.27, ((330, 190, 150), (520, 130, 130), (1500, 240, 150), (1330, 120, 120))),
    (1640, 0.26, ((420, 250, 220), (120, 330, 220), (680, 120, 170), (1230, 200, 210),
                  (1520, 290, 190))),
)

# Bamboo stems: where each stands, how it leans, its joints, its width and how pale it is.
GROVE = ((1585, -0.5, 12, 16, 0.1), (1075, -7, 3, 7, 0.4), (1150, -3, 3, 8, 0.1))


def _ridge(rng, x, foot, height, half):
    """The skyline of one peak, left to right."""
    phases = [rng.uniform(0, math.tau) for _ in range(3)]
    lean = rng.uniform(-0.18, 0.18)
    ridge = []
    for step in range(-28, 29):
        t = step / 28
        bulk = math.exp(-abs(t * 2.1) ** 2.3) * (1 - t**4)
        crags = sum(math.sin(t * f + p) / f for f, p in zip((11, 23, 47), phases))
        rise = height * bulk * (1 + 0.7 * crags)
        ridge.append((x + t * half * 1.9 + lean * rise + rng.uniform(-2, 2), foot - rise))
    return ridge


def _peak(art, rng, x, foot, height, half, strength):
    ridge = _ridge(rng, x, foot, height, half)
    tone = mix(PAPER, WASH, strength)
    body = art.linear((0, mix(PAPER, WASH, strength * 1.25)), (0.45, tone, 0.8), (1, PAPER, 0))
    art.path(smooth(ridge) + "Z", body)
    if strength < 0.2:
        return
    fading = art.linear((0, WASH, strength * 0.6), (1, WASH, 0))
    art.path(tapered(ridge[28:15:-1], 4, 0.5) + tapered(ridge[28:41], 4, 0.5), fading)
    for start in range(21, 36, 2):
        # Folds of rock run down from the skyline, away from the summit.
        fold = [ridge[start]]
        for _ in range(5):
            heading = 90 + (28 - start) * 0.8 + rng.uniform(-22, 22)
            fold.append(polar(*fold[-1], height * rng.uniform(0.04, 0.11), heading))
        art.path(tapered(fold, 1, rng.uniform(5, 20)),
                 art.linear((0, WASH, strength * 0.55), (1, WASH, 0)))
    for left, top in rng.sample(ridge[20:37], 8):
        art.ellipse(left, top + rng.uniform(0, 8), rng.uniform(3, 7), rng.uniform(2, 3), WASH,
                    fill_opacity=strength * 0.6)


def _glow(art, x, y, rx, ry, colour, opacity):
    fade = art.radial((0, colour, opacity), (0.5, colour, opacity * 0.55), (1, colour, 0))
    art.ellipse(x, y, rx, ry, fade)


def _sky(art):
    art.rect(0, 0, SIZE, SIZE, art.linear(mix(PAPER, PAPER_DEEP, 0.6), MIST, PAPER, PAPER_DEEP))
    _glow(art, 1010, 500, 230, 230, CINNABAR, 0.1)
    art.circle(1010, 500, 76, art.linear((0, "#D9603C", 0.42), (1, "#D9603C", 0.14)))
    for x, y, span in ((820, 470, 1), (868, 440, 0.8), (775, 432, 0.7), (905, 484, 0.6),
                       (735, 462, 0.5)):
        with art.placed(x, y, span, -10):
            art.path("M-22-6Q-8-12 0 0Q8-15 24-11Q9-9 1 5Q-8-7-22-6Z", BARK)


def _boat(art, rng):
    for _ in range(26):
        x, y = rng.gauss(850, 170), rng.uniform(1150, 1400)
        art.path(leaf(x, y, rng.uniform(50, 170), 0, 0.01), WASH, fill_opacity=0.16)
    with art.placed(880, 1168):
        art.path("M-62-12Q-10 2 64-16Q48 6 0 6Q-44 6-62-12ZM-24-2Q-22-28 0-27Q18-27 20-2Z", BARK)
        art.path("M34-6 37-32H43L47-8ZM28-32 40-42 52-32Z", BARK)
        art.line("M44-24Q76-52 104-48V4", BARK, 1.2)


def _bamboo(art, rng, joints, width, colour):
    """A stem that thins through the given joints, with a spray of leaves at most of them."""
    for index, (low, high) in enumerate(zip(joints, joints[1:])):
        gap = (low[0] * 0.03 + high[0] * 0.97, low[1] * 0.03 + high[1] * 0.97)
        thickness = width * (1 - index / len(joints))
        art.line(f"M{point(low)} {point(gap)}", colour, thickness, stroke_linecap="butt")
        art.path(leaf(gap[0] - thickness, gap[1], 2 * thickness, -4, 0.12), colour)
        heading = rng.uniform(15, 50) if index % 3 == 1 else rng.uniform(130, 170)
        twig = polar(*high, rng.uniform(25, 60), heading + (55 if heading > 90 else -65))
        art.line(f"M{point(high)} {point(twig)}", colour, 1.6)
        spray = (leaf(*twig, rng.uniform(55, 105), heading + fan + rng.uniform(-10, 10), 0.075)
                 for fan in rng.sample((-62, -32, -4, 24, 52), rng.choice((3, 4))))
        art.path("".join(spray), colour)


def _pine(art, rng, limbs):
    """Limbs are lists of points, thickest first; needles cluster along their outer ends."""
    for index, limb in enumerate(limbs):
        gnarled = [limb[0]]
        for (x0, y0), (x1, y1) in zip(limb, limb[1:]):
            gnarled += [((x0 + x1) / 2, (y0 + y1) / 2 + rng.uniform(-16, 16)), (x1, y1)]
        art.path(tapered(gnarled, 10 if index else 30, 2), BARK)
    for x, y in (position for limb in limbs for position in limb[-3:]):
        _glow(art, x, y - 12, 84, 34, JADE, 0.18)
        for offset in (-34, 0, 34):
            root = x + offset + rng.uniform(-6, 6), y + rng.uniform(-8, 4)
            needles = (f"M{point(root)} {point(polar(*root, rng.uniform(22, 31), degrees))}"
                       for degrees in range(190, 355, 16))
            art.line("".join(needles), FOLIAGE, 1.5)


def _draw_scene(art):
    rng = random.Random(101)
    _sky(art)
    for foot, strength, peaks in RANGES:
        for x, height, half in peaks:
            _peak(art, rng, x, foot, height, half, strength)
        _glow(art, rng.uniform(600, 1000), foot - 50, 700, 70, MIST, 0.7)
    _boat(art, rng)
    _pine(art, rng, (
        [(-20, 470), (90, 440), (170, 350), (300, 300), (400, 200), (520, 190), (610, 150),
         (700, 170)],
        [(40, 452), (110, 490), (190, 470), (270, 490)],
        [(170, 355), (150, 280), (80, 240), (170, 195)],
        [(390, 215), (450, 270), (520, 262), (590, 280)],
        [(400, 205), (385, 140), (450, 105), (530, 80)],
    ))
    for x, lean, count, width, paleness in GROVE:
        joints = [(x + lean * i * i, 1600 - 105 * i) for i in range(count)]
        _bamboo(art, rng, joints, width, mix(FOLIAGE, PAPER, paleness))


def _background():
    art = Drawing(SIZE)
    _draw_scene(art)
    return art


def _preview():
    art = Drawing(160)
    # The mount hides whatever the painting draws beyond its own edge.
    with art.placed(8, 8, 144 / SIZE):
        _draw_scene(art)
    art.line(polygon([(4.5, 4.5), (155.5, 4.5), (155.5, 155.5), (4.5, 155.5)]), WOOD, 9)
    art.rect(9, 9, 142, 142, "none", **outline(PAPER_DEEP, 2))
    return art


def pictures():
    yield "BgSkin/f_bg_101", _background()
    yield "BgSkinView/i_background101", _preview()
