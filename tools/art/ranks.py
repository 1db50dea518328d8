"""The five tiers' emblems and names, and the stars earned within a tier."""

import math
from typing import NamedTuple

from lettering import character, text, text_width
from palette import CINNABAR, GOLD, GOLD_DARK, INDIGO, IVORY, JADE, PLUM, WOOD, darker, lighter
from shapes import circle_path, crown, leaf, sparkle, star_points
from svg import Drawing, outline, point, polar, polygon


class Tier(NamedTuple):
    number: int
    piece: str
    metal: str
    enamel: str


TIERS = (
    Tier(101, "兵", "#C9995A", WOOD),
    Tier(102, "馬", "#C98F55", JADE),
    Tier(103, "炮", "#C3CAD2", INDIGO),
    Tier(104, "車", "#EBB843", PLUM),
    Tier(105, "帥", "#F2BE3C", CINNABAR),
)

# The height of each tier's medal in its box and its scale: the plainer ones are drawn larger.
PLACEMENTS = (80, 1.12), (71, 1.06), (72, 1.04), (81, 0.98), (84, 0.98)

NAMES = {
    "zh": ("新手", "棋士", "高手", "大师", "宗师"),
    "zht": ("新手", "棋士", "高手", "大師", "宗師"),
    "en": ("Novice", "Player", "Expert", "Master", "Grandmaster"),
    "vi": ("Tân thủ", "Kỳ sĩ", "Cao thủ", "Đại sư", "Tông sư"),
}


def _cast(art, data, metal):
    tones = lighter(metal, 0.7), metal, darker(metal, 0.22)
    sheen = art.linear(*tones, start=(0.3, 0), end=(0.7, 1))
    art.path(data, sheen, **outline(darker(metal, 0.62), 1.6))


def _scalloped(radius, lobes):
    notches = [polar(0, 0, radius, (i + 0.5) * 360 / lobes) for i in range(lobes + 1)]
    bulge = round(radius * math.pi / lobes * 1.2)
    arcs = "".join(f"A{bulge} {bulge} 0 0 1 {point(notch)}" for notch in notches[1:])
    return f"M{point(notches[0])}{arcs}Z"


def _ribbons(art, tier):
    silk = art.linear(darker(tier.enamel, 0.3), tier.enamel)
    for _ in art.both_sides():
        art.path("M3 30 25 24 37 64 24 59 16 70Z", silk, **outline(darker(tier.enamel, 0.55), 1.6))
        art.line("M15 30 23 55", lighter(tier.metal, 0.4), 2)


def _laurel(art, tier):
    for _ in art.both_sides():
        for degrees in range(-20, 70, 18):
            _cast(art, leaf(*polar(0, 0, 43, degrees), 29, degrees - 48, 0.2), tier.metal)


def _wings(art, tier, feathers):
    for _ in art.both_sides():
        for feather in reversed(range(feathers)):
            root = polar(0, 0, 26, -8 + 14 * feather)
            _cast(art, leaf(*root, 64 - 5.5 * feather, -42 + 16 * feather, 0.16), tier.metal)


def _medal(art, tier, rim):
    _cast(art, rim, tier.metal)
    enamel = art.radial(lighter(tier.enamel, 0.25), tier.enamel, darker(tier.enamel, 0.35),
                        centre=(0.4, 0.3), radius=0.75)
    art.circle(0, 0, 33, enamel, **outline(darker(tier.metal, 0.55), 1.6))
    art.ring(0, 0, 29, lighter(tier.metal, 0.4), 1.2)
    art.path(character(tier.piece, 44, 0.6, 1.6), darker(tier.enamel, 0.6))
    art.path(character(tier.piece, 44), IVORY, **outline(IVORY, 0.9))


def _emblem(level, tier):
    """Each level adds something to the one below: ribbons, laurel, wings, then a crown and rays."""
    art = Drawing(160)
    with art.placed(80, *PLACEMENTS[level]):
        if level == 4:
            rays = polygon(star_points(0, -3, 77, 46, 16))
            art.path(rays, art.radial((0.5, CINNABAR), (1, GOLD)))
        if level >= 1:
            _ribbons(art, tier)
        if level == 2:
            _laurel(art, tier)
        if level >= 3:
            _wings(art, tier, level + 1)
        if level == 3:
            _cast(art, "M-17-36-15-54-6-48 0-64 6-48 15-54 17-36Z", tier.metal)
        if level == 4:
            with art.placed(0, -54, 0.6):
                crown(art)
        lobes = (0, 8, 12, 16, 16)[level]
        _medal(art, tier, _scalloped(40, lobes) if lobes else circle_path(0, 0, 42))
        if level >= 3:
            sparkle(art, -29, -29, 7)
    return art


def _star(bright, shaded, edge):
    art = Drawing(64)
    centre = 32, 34.5
    corners = star_points(*centre, 30, 15)
    art.path(polygon(corners), bright)
    for tip, notch in zip(corners[::2], corners[1::2]):
        art.path(polygon([centre, tip, notch]), shaded)
    art.line(polygon(corners), edge, 2.6)
    return art


def _progress():
    art = Drawing(220, 16)
    art.rect(2, 2, 216, 12, GOLD, rx=6)
    art.rect(7, 4, 206, 3, lighter(GOLD, 0.55), rx=1.5)
    return art


# The crowns of the first three places on a leaderboard: gold, silver and bronze.
CROWNS = ("#F2BE3C", "#C3CAD2", "#C98F55")


def _crown(place, metal):
    """A crown over a round shield that carries the place."""
    art = Drawing(96)
    with art.placed(48, 50, 1):
        _cast(art, "M-34 4-42-34-18-14 0-40 18-14 42-34 34 4Z", metal)
        for x, y in ((-42, -36), (0, -42), (42, -36)):
            _cast(art, circle_path(x, y, 5.5), metal)
        enamel = art.radial(lighter(CINNABAR, 0.25), CINNABAR, darker(CINNABAR, 0.35),
                            centre=(0.4, 0.3), radius=0.75)
        art.circle(0, 14, 26, enamel, **outline(darker(metal, 0.55), 2.4))
        art.ring(0, 14, 21.5, lighter(metal, 0.4), 1.4)
        digits = text(str(place), 34, -text_width(str(place), 34) / 2, 26)
        art.path(digits, IVORY, **outline(IVORY, 0.9))
    return art


def _name(words, tier):
    size, baseline = (33, 35) if any(letter.isascii() for letter in words) else (42, 39)
    art = Drawing(math.ceil(text_width(words, size)) + 8, 48)
    letters = text(words, size, 4, baseline)
    colour = darker(tier.enamel, 0.2)
    art.line(letters, IVORY, 4.5)
    art.path(letters, colour, **outline(colour, 0.9))
    return art


def pictures():
    for level, tier in enumerate(TIERS):
        yield f"RankIcon/i_rank_{tier.number}", _emblem(level, tier)
        for language, names in NAMES.items():
            yield f"{language}/TextTexture/t_rank_{tier.number}", _name(names[level], tier)
    yield "RankIcon/progress", _progress()
    yield "RankIcon/star_light", _star("#FFE485", "#EDAE2E", GOLD_DARK)
    yield "RankIcon/star_gray", _star("#D3CBBC", "#BAB1A0", "#8A8070")
    for place, metal in enumerate(CROWNS, 1):
        yield f"RankIcon/crown_{place}", _crown(place, metal)
