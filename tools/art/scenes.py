"""The backgrounds sold in the mall: washes of one mood each over the same layered hills.

Like the default one, each keeps its sky and its motifs inside the middle of the picture, which both a
phone and a television show, and stays pale enough for dark text to read on it.
"""

import random
from dataclasses import dataclass

from landscape import SIZE, _bamboo, _glow, _ridge
from palette import CINNABAR, GOLD, GOLD_LIGHT, IVORY, PAPER, PAPER_DEEP, WOOD, mix
from shapes import star_points
from svg import Drawing, outline, polygon, smooth


@dataclass(frozen=True)
class Mood:
    sky: tuple  # top to bottom
    hills: str  # the ink of the nearest hills; farther ones fade into the sky
    sun: str
    motif: str
    seed: int


MOODS = {
    102: Mood(("#E4EFE0", "#F1F4E6", "#F6F1DE"), "#5E8A6A", "#E9D27A", "bamboo", 102),
    103: Mood(("#DCE3EA", "#EEF0F2", "#F7F4EE"), "#6E7C8C", "#F2F2F0", "plum", 103),
    104: Mood(("#D5DCDF", "#E6EAE8", "#EFEDE4"), "#6C7F86", "#E8E4D8", "rain", 104),
    105: Mood(("#F1D6C2", "#F5E2CE", "#F7EEDC"), "#8E3A2A", "#F3D27A", "lanterns", 105),
    106: Mood(("#F6E2C4", "#F7EAD2", "#F6F0DE"), "#A0522D", "#E07B39", "maples", 106),
    # The first season's keepsake: maples under a golden evening.
    1001: Mood(("#F2D49A", "#F6E3B8", "#F8EFD8"), "#8A4A22", "#F0B43C", "maples", 1001),
}


def _hills(art, rng, mood):
    for layer, (foot, height) in enumerate(((900, 260), (1060, 320), (1220, 260), (1560, 300))):
        tone = mix(mood.sky[2], mood.hills, 0.18 + 0.16 * layer)
        for x in range(-100, SIZE + 200, 380):
            ridge = _ridge(rng, x + rng.uniform(-80, 80), foot, height * rng.uniform(0.6, 1.1), 200)
            art.path(smooth(ridge) + "Z", art.linear((0, tone), (0.6, tone, 0.75), (1, mood.sky[2], 0)))


def _plum(art, rng):
    for root, heading in (((1600, 560), 200), ((0, 760), -20)):
        points, (x, y) = [root], root
        for step in range(7):
            heading += rng.uniform(-25, 25)
            x, y = x + 70 * (1 if heading < 90 or heading > 270 else -1), y + rng.uniform(-40, 30)
            points.append((x, y))
        art.line(smooth(points), "#3B2A22", 9)
        for px, py in points[1:]:
            for _ in range(3):
                bx, by = px + rng.uniform(-40, 40), py + rng.uniform(-30, 30)
                art.path(polygon(star_points(bx, by, 13, 7)), CINNABAR, fill_opacity=0.85)
                art.circle(bx, by, 3, GOLD_LIGHT)
    for _ in range(220):
        art.circle(rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(2, 5), IVORY, fill_opacity=0.9)


def _rain(art, rng):
    for _ in range(260):
        x, y = rng.uniform(0, SIZE), rng.uniform(0, SIZE)
        art.line(f"M{x:.0f} {y:.0f}l-14 60", "#7F8E96", 1.4, stroke_opacity=0.35)
    # A bridge over the water, and roofs on the far bank.
    art.path("M520 1180Q800 1010 1080 1180L1060 1190Q800 1045 540 1190Z", "#4E5B60", fill_opacity=0.7)
    for x in (300, 1180, 1320):
        art.path(f"M{x - 90} 1120L{x} 1070L{x + 90} 1120Z", "#4E5B60", fill_opacity=0.6)
        art.rect(x - 70, 1120, 140, 60, "#E9ECE8", **outline("#4E5B60", 3))


def _lanterns(art, rng):
    for x, y in ((560, 380), (800, 300), (1040, 380), (680, 560), (920, 560)):
        art.line(f"M{x} 0V{y - 70}", GOLD, 2)
        _glow(art, x, y, 150, 150, GOLD, 0.25)
        art.ellipse(x, y, 62, 72, art.radial("#F05A3A", CINNABAR, centre=(0.4, 0.35), radius=0.7))
        for dx in (-34, 0, 34):
            art.line(f"M{x + dx} {y - 66}Q{x + dx * 1.5} {y} {x + dx} {y + 66}", "#8E2414", 2)
        art.rect(x - 28, y - 78, 56, 12, GOLD)
        art.rect(x - 28, y + 66, 56, 12, GOLD)
        art.line(f"M{x} {y + 78}v50", GOLD, 3)
    for _ in range(80):
        art.circle(rng.uniform(0, SIZE), rng.uniform(0, 800), rng.uniform(1.5, 3.5), GOLD_LIGHT,
                   fill_opacity=rng.uniform(0.3, 0.9))


def _maples(art, rng):
    for _ in range(140):
        x, y = rng.uniform(0, SIZE), rng.uniform(200, SIZE)
        colour = rng.choice(("#C8502A", "#E07B39", "#B23A26", "#D99A3A"))
        art.path(polygon(star_points(x, y, rng.uniform(14, 26), 7)), colour, fill_opacity=rng.uniform(0.55, 0.9))


def _scene(art, mood):
    rng = random.Random(mood.seed)
    art.rect(0, 0, SIZE, SIZE, art.linear(*mood.sky))
    _glow(art, 1010, 500, 230, 230, mood.sun, 0.35)
    art.circle(1010, 500, 70, mood.sun, fill_opacity=0.8)
    _hills(art, rng, mood)
    if mood.motif == "bamboo":
        for x, lean, width in ((120, 2, 16), (240, -1, 12), (1440, -3, 16), (1540, 1, 12), (1050, -4, 8)):
            joints = [(x + lean * i * i, 1650 - 115 * i) for i in range(13)]
            _bamboo(art, rng, joints, width, mix("#3E7A52", PAPER, 0.25))
    elif mood.motif == "plum":
        _plum(art, rng)
    elif mood.motif == "rain":
        _rain(art, rng)
    elif mood.motif == "lanterns":
        _lanterns(art, rng)
    else:
        _maples(art, rng)


def _background(mood):
    art = Drawing(SIZE)
    _scene(art, mood)
    return art


def _preview(mood):
    art = Drawing(160)
    with art.placed(8, 8, 144 / SIZE):
        _scene(art, mood)
    art.line(polygon([(4.5, 4.5), (155.5, 4.5), (155.5, 155.5), (4.5, 155.5)]), WOOD, 9)
    art.rect(9, 9, 142, 142, "none", **outline(PAPER_DEEP, 2))
    return art


def pictures():
    for number, mood in MOODS.items():
        yield f"BgSkin/f_bg_{number}", _background(mood)
        yield f"BgSkinView/i_background{number}", _preview(mood)

