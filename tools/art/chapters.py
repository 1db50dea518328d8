"""The pictures of the seven puzzle chapters and the marks of a chapter's state.

Each picture is the background of one cell of the chapter list, three times as wide as it is tall.
The chapter's name is written over its left third, so the scenes keep their weight on the right and
leave the left pale or plainly dark. They grow in drama with the chapters: a still pond, a bamboo
grove, a mountain pass, a city wall, a storm on the river, a burning camp, a tent at dawn.
"""

import random

import shapes
import wash
from lettering import character
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, INDIGO, INK,
                     INK_SOFT, IVORY, JADE, JADE_DEEP, PAPER, PAPER_DEEP, PLUM, WOOD, WOOD_DARK, lighter, mix)
from svg import Drawing, outline, point, polygon

WIDTH, HEIGHT = 720, 240
WASH = mix(JADE, "#66707A", 0.55)
FOLIAGE = mix(mix(JADE, INK_SOFT, 0.35), PAPER, 0.45)


def _sky(art, *stops):
    art.rect(0, 0, WIDTH, HEIGHT, art.linear(*stops))


def _pond():
    """A thatched hut by a still pond on a misty morning."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(1)
    _sky(art, mix(PAPER, PAPER_DEEP, 0.5), lighter(PAPER, 0.4), PAPER)
    wash.glow(art, 560, 70, 90, 90, CINNABAR, 0.12)
    art.circle(560, 70, 24, art.linear((0, CINNABAR_LIGHT, 0.4), (1, CINNABAR_LIGHT, 0.15)))
    for x, height, half, strength in ((300, 70, 120, 0.12), (470, 95, 110, 0.16), (690, 80, 120, 0.14)):
        wash.peak(art, rng, x, 150, height, half, WASH, strength)
    wash.mist(art, 420, 150, 900, 40, PAPER)
    art.rect(0, 158, WIDTH, 82, art.linear((0, mix(PAPER, WASH, 0.12)), (1, mix(PAPER, WASH, 0.28))))
    wash.ripples(art, rng, 160, 166, 560, 70, WASH, 22, 0.4)
    # The bank on the right, with the hut, a willow and reeds.
    art.path("M430 182Q520 150 600 152Q680 150 740 168V240H470Q470 205 430 182Z",
             art.linear(mix(PAPER, WASH, 0.35), mix(PAPER, WASH, 0.55)))
    wash.willow(art, rng, 670, 170, 150, mix(FOLIAGE, INK_SOFT, 0.2))
    wash.hut(art, 560, 162, 62, mix(PAPER_DEEP, WOOD, 0.35), mix(WOOD_DARK, PAPER, 0.35))
    for x in range(450, 520, 9):
        wash.grass(art, rng, x, 190 + (x % 4), 10, mix(FOLIAGE, INK, 0.1), 3, 26)
    for x, y, size in ((330, 200, 26), (385, 222, 20), (260, 226, 30), (410, 190, 14)):
        wash.lotus_leaf(art, x, y, size, mix(JADE, PAPER, 0.35))
    art.circle(337, 192, 4, CINNABAR_LIGHT, fill_opacity=0.8)
    wash.birds(art, 420, 60, 16, mix(INK_SOFT, PAPER, 0.4), 3)
    return art


def _bamboo():
    """A path of stones through a bamboo grove, a swordsman walking in the mist."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(2)
    _sky(art, mix(PAPER, JADE, 0.12), PAPER, mix(PAPER, JADE, 0.18))
    for depth, (count, tone, width) in enumerate(((16, 0.22, 5), (10, 0.42, 8), (6, 0.75, 13))):
        colour = mix(PAPER, mix(JADE_DEEP, INK_SOFT, 0.3), tone)
        for _ in range(count):
            x = rng.uniform(250, 760) if depth < 2 else rng.choice((rng.uniform(300, 420),
                                                                    rng.uniform(560, 760)))
            wash.bamboo(art, rng, x, 250, rng.uniform(230, 330), width, colour, rng.uniform(-40, 40), 6)
        wash.mist(art, 480, 200 - depth * 30, 900, 60, PAPER, 0.6)
    art.path("M380 240Q450 200 470 180Q480 170 520 168Q560 172 600 240Z",
             art.linear(mix(PAPER, WASH, 0.2), mix(PAPER, WASH, 0.45)))
    for x, y, size in ((520, 176, 10), (506, 190, 13), (520, 206, 16), (500, 226, 20)):
        art.ellipse(x, y, size * 1.6, size * 0.5, mix(PAPER, INK_SOFT, 0.35))
    walker = mix(INK_SOFT, INK, 0.3)
    art.line("M498 150L538 118", walker, 2.2)
    art.line("M534 121L541 115", GOLD_DARK, 3)
    wash.figure(art, 512, 168, 48, walker, hat="straw", wind=0.3)
    return art


def _pass():
    """Two cliffs and the gate tower that holds the pass between them."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(3)
    _sky(art, mix(PAPER, INDIGO, 0.14), PAPER, mix(PAPER, PAPER_DEEP, 0.6))
    for x, height, half, strength in ((340, 120, 120, 0.13), (700, 150, 120, 0.17)):
        wash.peak(art, rng, x, 180, height, half, WASH, strength)
    wash.mist(art, 520, 170, 800, 50, PAPER)
    stone = mix(WASH, INK_SOFT, 0.35)
    wash.peak(art, rng, 455, 250, 215, 70, stone, 0.55)
    wash.peak(art, rng, 690, 250, 230, 70, stone, 0.6)
    wash.tower(art, 575, 150, 86, 96, mix(INK_SOFT, PAPER, 0.25), mix(INK, INK_SOFT, 0.4),
               mix(WOOD_DARK, PAPER, 0.2))
    wash.wall(art, 500, 540, 150, 26, mix(INK_SOFT, PAPER, 0.3), 8)
    wash.wall(art, 610, 650, 150, 26, mix(INK_SOFT, PAPER, 0.3), 8)
    wash.banner(art, 575, 58, 34, CINNABAR, INK, 1)
    art.path("M548 150Q560 190 520 215Q490 235 505 250H585Q560 220 590 190Q600 168 600 150Z",
             mix(PAPER, PAPER_DEEP, 0.4))
    wash.mist(art, 560, 232, 500, 50, PAPER, 0.9)
    for x, y, size, lean in ((420, 120, 60, 0.2), (740, 110, 70, -0.2)):
        wash.pine(art, rng, x, y, size, mix(FOLIAGE, INK, 0.35), lean)
    wash.birds(art, 330, 70, 14, mix(INK_SOFT, PAPER, 0.4), 4)
    return art


def _wall():
    """A city wall at dusk with banners along it and an army's spears below."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(4)
    _sky(art, mix(PAPER, CINNABAR, 0.18), mix(PAPER, GOLD, 0.18), PAPER)
    wash.glow(art, 430, 120, 200, 80, CINNABAR_LIGHT, 0.2)
    for x, height, half in ((300, 70, 150), (560, 90, 140)):
        wash.peak(art, rng, x, 150, height, half, mix(WASH, CINNABAR_DEEP, 0.25), 0.16)
    brick = mix(INK_SOFT, WOOD_DARK, 0.4)
    stones = mix(brick, PAPER, 0.15)
    wash.wall(art, 420, 760, 190, 60, stones, 18)
    # The wall runs off into the haze on the left.
    wash.wall(art, 276, 420, 190, 60, stones, 18, fade_in=True)
    wash.tower(art, 590, 136, 150, 120, mix(brick, PAPER, 0.05), mix(INK, WOOD_DARK, 0.4),
               mix(CINNABAR_DEEP, INK, 0.2))
    for x in (380, 460, 700):
        wash.banner(art, x, 118, 50, CINNABAR, INK, 1)
    art.rect(0, 190, WIDTH, 50, art.linear(mix(PAPER, WOOD, 0.3), mix(PAPER, WOOD_DARK, 0.45)))
    wash.mist(art, 500, 195, 800, 24, mix(PAPER, GOLD, 0.2), 0.7)
    # The army below the wall: a dark mass of helmets with its spears and banners above it.
    host = mix(INK, WOOD_DARK, 0.3)
    spears = "".join(f"M{x} 236L{x + 9} {190 + (x * 7) % 15}" for x in range(322, 724, 9))
    art.line(spears, host, 1.3)
    helmets = "".join(f"M{x - 8} 240V{231 - (x * 3) % 5}a8 8 0 0 1 16 0V240Z" for x in range(318, 732, 13))
    art.path(helmets, host)
    for x in (352, 520, 640):
        wash.banner(art, x, 236, 62, CINNABAR_DEEP, host, 1, 22)
    wash.birds(art, 280, 70, 15, mix(INK, PAPER, 0.35), 5)
    return art


def _storm():
    """A storm over the river: black clouds, driving rain and a boat fighting the waves."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(5)
    sky = mix(INK_SOFT, INDIGO, 0.35)
    _sky(art, mix(sky, INK, 0.3), mix(sky, PAPER, 0.45), mix(sky, PAPER, 0.25))
    for x, height, half in ((320, 70, 140), (600, 100, 140)):
        wash.peak(art, rng, x, 150, height, half, mix(INDIGO, INK, 0.4), 0.4, mix(sky, PAPER, 0.45),
                  folds=False)
    for _ in range(14):
        wash.glow(art, rng.uniform(200, 760), rng.uniform(0, 60), rng.uniform(80, 160), 40,
                  mix(INK, INDIGO, 0.3), 0.5)
    art.line("M560 0L540 40L556 44L520 110", mix(GOLD_LIGHT, IVORY, 0.5), 3, stroke_opacity=0.9)
    wash.glow(art, 540, 60, 90, 70, GOLD_LIGHT, 0.18)
    water = mix(INDIGO, INK, 0.3)
    art.rect(0, 150, WIDTH, 90, art.linear((0, mix(water, PAPER, 0.35)), (1, water)))
    wash.waves(art, rng, 180, 158, 560, 80, mix(PAPER, INDIGO, 0.2), 40, 0.55)
    with art.placed(530, 190, 1.1, -12):
        art.path("M-60-6Q-10 10 62-14Q48 10 0 12Q-44 10-60-6Z", INK)
        art.path("M-24 0Q-22-24 0-24Q18-24 20 0Z", mix(INK, WOOD_DARK, 0.4))
        art.line("M8-24V-80", INK, 2.4)
        art.path("M10-78Q40-60 34-30L10-28Z", mix(PAPER, INK_SOFT, 0.55))
    rain = "".join(f"M{point((rng.uniform(150, 780), rng.uniform(-20, 220)))}l-14 34"
                   for _ in range(120))
    art.line(rain, mix(PAPER, INDIGO, 0.15), 1, stroke_opacity=0.5)
    return art


def _fire():
    """A camp burning at night: rows of tents in flame under rolling smoke."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(6)
    night = mix(INK, PLUM, 0.25)
    _sky(art, night, mix(night, CINNABAR_DEEP, 0.45), mix(CINNABAR_DEEP, GOLD, 0.35))
    wash.glow(art, 540, 200, 330, 140, CINNABAR_LIGHT, 0.5)
    for x, height, half in ((320, 80, 150), (620, 110, 150)):
        wash.peak(art, rng, x, 170, height, half, INK, 0.7, mix(night, CINNABAR_DEEP, 0.3), folds=False)
    for x, y in ((380, 150), (560, 140), (690, 150)):
        wash.smoke(art, rng, x, y, 150, mix(INK, night, 0.3), 0.5)
    art.rect(0, 185, WIDTH, 55, art.linear(mix(INK, CINNABAR_DEEP, 0.35), INK))
    fire = (CINNABAR, CINNABAR_LIGHT, GOLD, GOLD_LIGHT)
    for x, y, size in ((330, 196, 46), (420, 200, 60), (520, 196, 70), (630, 202, 62), (720, 198, 52),
                       (470, 222, 40), (580, 226, 44)):
        wash.tent(art, x, y, size, mix(INK, CINNABAR_DEEP, 0.25), GOLD)
        wash.flame(art, rng, x + rng.uniform(-10, 10), y - size * 0.3, size * 1.1, fire)
    for _ in range(40):
        art.circle(rng.uniform(300, 760), rng.uniform(20, 180), rng.uniform(0.8, 2.2), GOLD_LIGHT,
                   fill_opacity=rng.uniform(0.4, 0.9))
    wash.banner(art, 400, 200, 90, CINNABAR, INK, 1)
    return art


def _tent():
    """The general's tent alone at dawn: the red sun, his banner, spears in the ground."""
    art, rng = Drawing(WIDTH, HEIGHT), random.Random(7)
    _sky(art, mix(INDIGO, INK, 0.25), mix(INDIGO, CINNABAR, 0.45), mix(GOLD, PAPER, 0.5))
    wash.glow(art, 560, 160, 260, 110, GOLD_LIGHT, 0.6)
    art.circle(560, 160, 44, art.linear(CINNABAR_LIGHT, CINNABAR))
    for x, height, half, tone in ((330, 60, 160, 0.45), (700, 75, 150, 0.5)):
        wash.peak(art, rng, x, 180, height, half, INDIGO, tone, mix(GOLD, PAPER, 0.5), folds=False)
    wash.mist(art, 520, 178, 900, 36, mix(GOLD_LIGHT, PAPER, 0.5), 0.8)
    ground = mix(INK, INDIGO, 0.3)
    art.path("M260 240Q380 190 520 196Q640 188 740 200V240Z", ground)
    canvas = mix(INK, WOOD_DARK, 0.3)
    for side in (-1, 1):
        art.line(f"M{600 + side * 30} 140L{600 + side * 80} 206", canvas, 1, stroke_opacity=0.8)
    wash.tent(art, 600, 206, 110, canvas, mix(GOLD, CINNABAR, 0.4), GOLD_LIGHT)
    wash.banner(art, 662, 206, 150, CINNABAR, INK, 1, 46)
    art.path(character("帥", 26, 684, 86), GOLD_LIGHT)
    for x in (470, 486, 502):
        art.line(f"M{x} 206L{x + 10} 120", INK, 2)
        art.path(polygon([(x + 10, 120), (x + 7, 132), (x + 14, 131)]), INK)
    wash.figure(art, 530, 200, 54, INK, mix(INK, CINNABAR_DEEP, 0.5), hat="helmet", wind=0.5)
    wash.birds(art, 380, 80, 14, mix(INK, INDIGO, 0.3), 3)
    return art



def _padlock():
    """A bronze padlock with its key hole, tied with a cinnabar cord."""
    art = Drawing(96)
    art.path("M30 44V30a18 18 0 0 1 36 0V44", "none", **outline(INK, 13))
    art.path("M30 44V30a18 18 0 0 1 36 0V44", "none", **outline(mix(GOLD_DARK, WOOD, 0.3), 8))
    body = shapes.rounded_path(16, 40, 64, 46, 9)
    art.path(body, art.linear(GOLD_LIGHT, GOLD, GOLD_DEEP), **outline(INK, 3))
    art.path("M48 54a6 6 0 0 1 3 11l2 9h-10l2-9a6 6 0 0 1 3-11Z", INK)
    art.line("M20 48h56", GOLD_LIGHT, 2, stroke_opacity=0.7)
    return art


def _going():
    """A gilded medallion with a cinnabar arrow: the chapter is under way."""
    art = Drawing(96)
    shapes.soft_shadow(art, 48, 54, 44, 42, 0.35)
    art.circle(48, 48, 40, shapes.gilding(art), **outline(GOLD_DARK, 3))
    art.circle(48, 48, 31, IVORY, **outline(GOLD_DEEP, 2))
    art.path("M31 36l13 12-13 12M48 36l13 12-13 12", "none", **outline(CINNABAR, 7),
             stroke_linecap="round", stroke_linejoin="round")
    return art


def _passed():
    """The cinnabar seal stamped on a chapter that has been cleared."""
    art = Drawing(96)
    with art.placed(48, 48, 1.3, -8):
        shapes.seal(art, "通")
    return art


def pictures():
    scenes = _pond, _bamboo, _pass, _wall, _storm, _fire, _tent
    for index, scene in enumerate(scenes, 1):
        yield f"Book/EndGame/EndGame/Img{index}", scene()
    yield "Book/EndGame/EndGame/lock", _padlock()
    yield "Book/EndGame/EndGame/going", _going()
    yield "Book/EndGame/EndGame/passed", _passed()
