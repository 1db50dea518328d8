"""The level maps of the puzzle chapters: one road that climbs a tall landscape past 90 level points.

Both looks of the map share the road and its points. The plain look is drawn in ink on rice paper;
the coloured one has a landscape of its own for each of six maps. Each map comes in three pictures
stacked on top of each other: the top (the road's end at a summit), the middle that holds every
level point, and the bottom (where the road sets out). A picture draws only what reaches into it,
so the three meet without a seam.

The layout of the points is written beside the pictures as JSON, in units of the pictures and with
y growing downwards:

    {"width", "height": the whole map;
     "top", "middle", "bottom": {"y", "height"} of the three pictures;
     "groups": [{"name", "x", "y", "width", "height", "slots": [{"x", "y"}, ...]}, ...]}

Groups come in the order of the map's children, from the top down; each is a band across the map.
A slot is the centre of the point on the road, relative to its group. The road climbs: level 1 is
the first slot of the last group (at the bottom), and within a group each slot lies further along
the road, and so higher up, than the one before it.
"""

import json
import math
import random

import shapes
import wash
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT,
                     INDIGO, INK, INK_SOFT, IVORY, JADE, JADE_DEEP, JADE_LIGHT, PAPER, PAPER_DEEP, PLUM,
                     WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, lighter, mix)
from lettering import character
from svg import Drawing, number, outline, point, polygon

WIDTH = 720
TOP = 480
BAND = 400
GROUPS = 9
ROWS_PER_GROUP = 2
SLOTS_PER_ROW = 5
MIDDLE = BAND * GROUPS
BOTTOM = 960
HEIGHT = TOP + MIDDLE + BOTTOM
ROWS = GROUPS * ROWS_PER_GROUP
ROW_RISE = 50
EDGE_X = 140, 580


def _row_centre(row):
    """The height of a row of points on the whole map; row 0 is the lowest."""
    return TOP + MIDDLE - BAND / 4 - row * BAND / ROWS_PER_GROUP


def _slots():
    """Every level's point on the whole map, level 1 first."""
    rng = random.Random(90)
    points = []
    for row in range(ROWS):
        across = [EDGE_X[0] + (EDGE_X[1] - EDGE_X[0]) * i / (SLOTS_PER_ROW - 1)
                  for i in range(SLOTS_PER_ROW)]
        if row % 2:
            across.reverse()
        sway = rng.uniform(0, math.tau)
        for index, x in enumerate(across):
            t = index / (SLOTS_PER_ROW - 1)
            inner = 0 < index < SLOTS_PER_ROW - 1
            y = _row_centre(row) + ROW_RISE / 2 - ROW_RISE * t + 14 * math.sin(sway + 2.4 * t)
            points.append((x + (rng.uniform(-14, 14) if inner else 0), y))
    return points


SLOTS = _slots()


def _road_points():
    """The points the road's curve runs through: the start, every slot with the turns between
    rows, and the end."""
    below = TOP + MIDDLE
    route = [(360, below + 860), (470, below + 720), (400, below + 560), (220, below + 430),
             (90, below + 290), (56, below + 150), (70, below + 40)]
    for row in range(ROWS):
        route += SLOTS[row * SLOTS_PER_ROW:(row + 1) * SLOTS_PER_ROW]
        x, y = route[-1]
        side = 1 if row % 2 == 0 else -1
        if row < ROWS - 1:
            rise = SLOTS[(row + 1) * SLOTS_PER_ROW][1] - y
            route += [(x + side * 66, y + rise * 0.08), (x + side * 108, y + rise * 0.5),
                      (x + side * 66, y + rise * 0.92)]
    route += [(60, TOP + 20), (48, TOP - 70), (110, TOP - 150), (240, TOP - 200), (360, TOP - 236)]
    return route


def _through(points):
    """Path data of a curve that passes through every point (a Catmull-Rom spline)."""
    data = f"M{point(points[0])}"
    padded = [points[0], *points, points[-1]]
    for index in range(1, len(padded) - 2):
        p0, p1, p2, p3 = padded[index - 1:index + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        data += f"C{point(c1)} {point(c2)} {point(p2)}"
    return data


def _road_height(row, x):
    """Where the road of a row runs at x, near enough to keep scenery off it."""
    first, last = SLOTS[row * SLOTS_PER_ROW], SLOTS[(row + 1) * SLOTS_PER_ROW - 1]
    t = min(max((x - first[0]) / (last[0] - first[0]), 0), 1)
    return first[1] + (last[1] - first[1]) * t


def layout():
    groups = []
    for group in range(GROUPS):
        # The first child is the top group, which holds the last levels.
        top = TOP + group * BAND
        first = (GROUPS - 1 - group) * ROWS_PER_GROUP * SLOTS_PER_ROW
        slots = [{"x": round(x), "y": round(y - top)}
                 for x, y in SLOTS[first:first + ROWS_PER_GROUP * SLOTS_PER_ROW]]
        groups.append({"name": f"Stage_{GROUPS - group}", "x": 0, "y": top, "width": WIDTH,
                       "height": BAND, "slots": slots})
    parts = {"top": (0, TOP), "middle": (TOP, MIDDLE), "bottom": (TOP + MIDDLE, BOTTOM)}
    return {"width": WIDTH, "height": HEIGHT,
            **{name: {"y": y, "height": height} for name, (y, height) in parts.items()},
            "groups": groups}


# Scenery ----------------------------------------------------------------------------------------

class Theme:
    """The colours and motifs of one map. `zones` lists, from the foot of the map upwards, the
    height (0 at the start, 1 at the summit) up to which a zone reaches and the motifs it draws."""

    def __init__(self, seed, sky, far, road, edge, zones, summit, start, far_strength=0.22):
        self.seed, self.sky, self.far, self.road, self.edge = seed, sky, far, road, edge
        self.zones, self.summit, self.start, self.far_strength = zones, summit, start, far_strength

    def sky_at(self, y):
        place = y / HEIGHT
        for (a, first), (b, second) in zip(self.sky, self.sky[1:]):
            if a <= place <= b:
                return mix(first, second, (place - a) / (b - a))
        return self.sky[-1][1]

    def motifs_at(self, height):
        for reach, motifs in self.zones:
            if height <= reach:
                return motifs
        return self.zones[-1][1]


class Scene:
    """What a map shows, as pieces that each know how far up and down they reach."""

    def __init__(self):
        self.pieces = []

    def add(self, top, bottom, draw, seed):
        self.pieces.append((top, bottom, draw, seed))

    def draw(self, art, first, last):
        for top, bottom, draw, seed in self.pieces:
            if bottom >= first and top <= last:
                draw(art, random.Random(seed))


def _tree(colour, kind):
    def draw(art, rng, x, foot, size):
        if kind == "pine":
            wash.pine(art, rng, x, foot, size, colour, rng.uniform(-0.2, 0.2))
        elif kind == "willow":
            wash.willow(art, rng, x, foot, size, colour)
        else:
            wash.leafy_tree(art, rng, x, foot, size, colour)
    return draw


def _blossom_tree(trunk, bloom):
    def draw(art, rng, x, foot, size):
        wash.leafy_tree(art, rng, x, foot, size, trunk, 5)
        for _ in range(18):
            art.circle(x + rng.uniform(-0.3, 0.3) * size, foot - size * rng.uniform(0.5, 1),
                       size * rng.uniform(0.03, 0.06), bloom, fill_opacity=rng.uniform(0.6, 0.95))
    return draw


def _snowy_pine(colour, snow):
    def draw(art, rng, x, foot, size):
        wash.pine(art, rng, x, foot, size, colour, rng.uniform(-0.15, 0.15))
        for height in (0.45, 0.62, 0.8, 0.97):
            art.ellipse(x + rng.uniform(-0.08, 0.08) * size, foot - size * height - size * 0.03,
                        size * 0.2, size * 0.03, snow)
    return draw


def _bamboo(colour):
    def draw(art, rng, x, foot, size):
        for _ in range(3):
            wash.bamboo(art, rng, x + rng.uniform(-18, 18), foot, size * rng.uniform(0.9, 1.3),
                        size * 0.05, colour, rng.uniform(-12, 12), 5)
    return draw


def _rocks(colour, ground):
    def draw(art, rng, x, foot, size):
        wash.rock(art, rng, x, foot, size * 0.7, size * 0.4, colour, ground)
        wash.rock(art, rng, x + size * 0.35, foot + 4, size * 0.4, size * 0.22, colour, ground)
    return draw


def _hut(wall, roof):
    def draw(art, rng, x, foot, size):
        wash.hut(art, x, foot, size * 0.6, wall, roof)
    return draw


def _grass(colour):
    def draw(art, rng, x, foot, size):
        wash.grass(art, rng, x, foot, size * 0.6, colour, 6, size * 0.25)
    return draw


def _terraces(colour):
    def draw(art, rng, x, foot, size):
        for step in range(4):
            y = foot - step * size * 0.12
            half = size * (0.7 - step * 0.1)
            art.line(f"M{point((x - half, y))}q{point((half, -size * 0.05))} {point((half * 2, 0))}",
                     colour, 1.6, stroke_opacity=0.6)
    return draw


def _stream(colour):
    def draw(art, rng, x, foot, size):
        art.ellipse(x, foot - size * 0.08, size * 0.8, size * 0.12,
                    art.radial((0, colour, 0.35), (1, colour, 0)))
        wash.ripples(art, rng, x - size * 0.6, foot - size * 0.15, size * 1.2, size * 0.12, colour, 5,
                     0.5)
    return draw


def _waterfall(colour, rock_colour, ground):
    def draw(art, rng, x, foot, size):
        wash.peak(art, rng, x, foot, size, size * 0.35, rock_colour, 0.55, ground)
        art.path(f"M{point((x - 5, foot - size * 0.85))}Q{point((x - 2, foot - size * 0.4))} "
                 f"{point((x - 10, foot))}H{x + 10}Q{point((x + 3, foot - size * 0.4))} "
                 f"{point((x + 5, foot - size * 0.85))}Z", colour, fill_opacity=0.85)
        wash.mist(art, x, foot, size * 0.6, size * 0.15, colour, 0.8)
    return draw


def _crag(colour, ground, strength=0.45):
    def draw(art, rng, x, foot, size):
        wash.peak(art, rng, x, foot, size * 1.1, size * 0.4, colour, strength, ground)
    return draw


def _cloud(colour):
    def draw(art, rng, x, foot, size):
        wash.cloud(art, x, foot - size * 0.4, size * 1.1, colour, 0.9)
    return draw


def _wall_stretch(colour):
    def draw(art, rng, x, foot, size):
        wash.wall(art, x - size * 0.7, x + size * 0.7, foot, size * 0.3, colour, 10)
    return draw


def _beacon(colour, smoke):
    def draw(art, rng, x, foot, size):
        art.path(polygon([(x - size * 0.22, foot), (x - size * 0.15, foot - size * 0.7),
                          (x + size * 0.15, foot - size * 0.7), (x + size * 0.22, foot)]), colour)
        wash.wall(art, x - size * 0.18, x + size * 0.18, foot - size * 0.7, size * 0.08, colour, 7)
        wash.smoke(art, rng, x, foot - size * 0.85, size * 0.9, smoke, 0.35)
    return draw


def _maple(trunk, leaves):
    def draw(art, rng, x, foot, size):
        wash.leafy_tree(art, rng, x, foot, size, trunk, 3)
        for _ in range(10):
            art.ellipse(x + rng.uniform(-0.3, 0.3) * size, foot - size * rng.uniform(0.5, 0.95),
                        size * rng.uniform(0.1, 0.17), size * rng.uniform(0.07, 0.11),
                        rng.choice(leaves), fill_opacity=rng.uniform(0.55, 0.85))
    return draw


def _pagoda(colour, accent):
    def draw(art, rng, x, foot, size):
        for storey in range(4):
            width = size * (0.5 - storey * 0.08)
            y = foot - storey * size * 0.26
            art.rect(x - width * 0.55, y - size * 0.18, width * 1.1, size * 0.18, accent)
            art.path(f"M{point((x - width, y - size * 0.16))}Q{point((x, y - size * 0.28))} "
                     f"{point((x + width, y - size * 0.16))}Q{point((x, y - size * 0.2))} "
                     f"{point((x - width, y - size * 0.16))}Z", colour)
        art.line(f"M{point((x, foot - size * 1.06))}v{-size * 0.2}", colour, size * 0.025)
    return draw


def _boat(colour):
    def draw(art, rng, x, foot, size):
        with art.placed(x, foot, size / 120):
            art.path("M-60-6Q-10 10 62-14Q48 10 0 12Q-44 10-60-6Z", colour)
            art.path("M-24 0Q-22-24 0-24Q18-24 20 0Z", colour, fill_opacity=0.8)
    return draw


def _lanterns(colour, cord):
    def draw(art, rng, x, foot, size):
        art.line(f"M{point((x - size * 0.5, foot - size * 0.6))}q{point((size * 0.5, size * 0.2))} "
                 f"{point((size, 0))}", cord, 1.2)
        for t in (0.2, 0.5, 0.8):
            lx = x - size * 0.5 + size * t
            ly = foot - size * 0.6 + size * 0.2 * 4 * t * (1 - t) * 0.5
            art.ellipse(lx, ly + size * 0.06, size * 0.05, size * 0.065, colour)
    return draw


def _scatter(scene, theme, rng):
    """Fills the ground between each row of the road and the next with the motifs of its zone."""
    for row in range(-1, ROWS):
        height = (row + 1) / ROWS
        motifs = theme.motifs_at(height)
        count = rng.randint(3, 5) if row >= 0 else 0
        for _ in range(count):
            x = rng.uniform(40, WIDTH - 40)
            lower = _road_height(row, x) if row >= 0 else TOP + MIDDLE + 120
            upper = _road_height(row + 1, x) if row + 1 < ROWS else TOP - 100
            room = lower - upper - 60
            if room < 50:
                continue
            foot = lower - 34 - rng.uniform(0, room * 0.35)
            size = rng.uniform(0.45, 0.85) * room
            draw = rng.choice(motifs)
            seed = rng.randrange(1 << 30)
            scene.add(foot - size * 1.3, foot + size * 0.2,
                      lambda art, r, d=draw, x=x, f=foot, s=size: d(art, r, x, f, s), seed)


def _far(scene, theme, rng):
    """Distant mountains behind the road, in rows of their own, fading into the mist."""
    for row in range(-1, ROWS + 2):
        foot = _row_centre(row) - 40
        for _ in range(2):
            x, height = rng.uniform(0, WIDTH), rng.uniform(120, 260)
            half = rng.uniform(90, 160)
            seed = rng.randrange(1 << 30)

            def draw(art, r, x=x, foot=foot, height=height, half=half):
                wash.peak(art, r, x, foot, height, half, theme.far, theme.far_strength,
                          theme.sky_at(foot), folds=False)
                wash.mist(art, x, foot, half * 3, 50, theme.sky_at(foot), 0.7)
            scene.add(foot - height * 1.2, foot + 30, draw, seed)


def _stations(scene, theme):
    """A wayside pavilion in the bend of the road where each group of ten levels ends."""
    for group in range(1, GROUPS):
        row = group * ROWS_PER_GROUP - 1
        x, y = SLOTS[(row + 1) * SLOTS_PER_ROW - 1]
        rise = SLOTS[(row + 1) * SLOTS_PER_ROW][1] - y
        # The last row of a group ends at the left edge, where the road bends back.
        cx, foot = x - 72, y + rise * 0.5 + 30

        def draw(art, r, cx=cx, foot=foot):
            wash.glow(art, cx, foot, 46, 12, INK, 0.2)
            wash.pavilion(art, cx, foot, 46, theme.edge, theme.road)
        scene.add(foot - 70, foot + 10, draw, group)


def _road(art, theme):
    route = _through(_road_points())
    art.line(route, theme.edge, 50, stroke_opacity=0.35)
    art.line(route, theme.road, 40)
    art.line(route, theme.edge, 40, stroke_opacity=0.08, stroke_dasharray="3 15")
    for x, y in SLOTS:
        art.ellipse(x, y + 2, 34, 14, theme.edge, fill_opacity=0.28)


def _sky(art, theme, first, last):
    stops = [(i / 6, theme.sky_at(first + (last - first) * i / 6)) for i in range(7)]
    art.rect(0, 0, WIDTH, last - first, art.linear(*stops))


def _scene(theme):
    rng = random.Random(theme.seed)
    scene = Scene()
    _far(scene, theme, rng)
    _scatter(scene, theme, rng)
    _stations(scene, theme)
    return scene


def _part(theme, scene, first, height):
    art = Drawing(WIDTH, height)
    _sky(art, theme, first, first + height)
    with art.placed(0, -first):
        if first == 0:
            theme.summit(art)
        scene.draw(art, first - 20, first + height + 20)
        _road(art, theme)
        if first + height == HEIGHT:
            theme.start(art)
    return art


def _map(name, theme):
    scene = _scene(theme)
    yield f"{name}_top", _part(theme, scene, 0, TOP)
    yield name, _part(theme, scene, TOP, MIDDLE)
    yield f"{name}_bottom", _part(theme, scene, TOP + MIDDLE, BOTTOM)


# The ends of the road -----------------------------------------------------------------------------

def _summit(colour, accent, sun):
    """A temple on the last peak, in clouds, with the sun over it."""
    def draw(art):
        wash.glow(art, 520, 120, 150, 150, sun, 0.25)
        art.circle(520, 120, 46, art.linear((0, sun, 0.75), (1, sun, 0.4)))
        rng = random.Random(7)
        wash.peak(art, rng, 360, TOP - 150, 150, 210, colour, 0.35, PAPER, folds=True)
        wash.pavilion(art, 360, TOP - 230, 110, mix(colour, INK, 0.55), accent)
        for x, y, width in ((150, 300, 160), (600, 320, 180), (470, 380, 130), (240, 420, 150)):
            wash.cloud(art, x, y, width, lighter(PAPER, 0.5), 0.95)
    return draw


def _gate(colour, accent, water):
    """The gateway where the road sets out, by a river with a boat on it."""
    def draw(art):
        below = TOP + MIDDLE
        rng = random.Random(8)
        art.rect(0, below + 760, WIDTH, 200, art.linear((0, water, 0.2), (1, water, 0.55)))
        wash.ripples(art, rng, 0, below + 780, WIDTH, 160, mix(water, INK, 0.3), 26, 0.45)
        _boat(mix(colour, INK, 0.3))(art, rng, 600, below + 860, 110)
        x, foot = 360, below + 840
        for side in (-1, 1):
            art.rect(x + side * 70 - 7, foot - 150, 14, 150, accent)
        art.path(f"M{x - 120} {foot - 150}Q{x} {foot - 172} {x + 120} {foot - 150}L{x + 100} {foot - 134}"
                 f"H{x - 100}Z", colour)
        art.rect(x - 90, foot - 126, 180, 12, colour)
        art.rect(x - 34, foot - 116, 68, 36, accent)
        art.path(character("弈", 28, x, foot - 98), GOLD_LIGHT)
    return draw


# The maps ---------------------------------------------------------------------------------------

INK_WASH = mix(JADE, "#66707A", 0.55)
FOLIAGE = mix(mix(JADE, INK_SOFT, 0.35), PAPER, 0.35)
STONE = mix(INK_SOFT, PAPER, 0.3)


def _plain_theme():
    leaves, ink = mix(FOLIAGE, INK, 0.15), mix(INK_SOFT, PAPER, 0.2)
    zones = (
        (0.22, (_tree(leaves, "leafy"), _tree(leaves, "willow"), _hut(PAPER_DEEP, ink),
                _terraces(ink), _grass(leaves))),
        (0.45, (_tree(leaves, "leafy"), _tree(leaves, "pine"), _rocks(INK_WASH, PAPER), _stream(INK_WASH))),
        (0.65, (_bamboo(mix(JADE_DEEP, PAPER, 0.4)), _bamboo(mix(JADE_DEEP, PAPER, 0.55)),
                _rocks(INK_WASH, PAPER), _stream(INK_WASH))),
        (0.88, (_crag(INK_WASH, PAPER), _tree(mix(FOLIAGE, INK, 0.35), "pine"),
                _waterfall(IVORY, INK_WASH, PAPER), _rocks(INK_WASH, PAPER))),
        (1.0, (_cloud(lighter(PAPER, 0.5)), _tree(mix(FOLIAGE, INK, 0.35), "pine"), _crag(INK_WASH, PAPER))),
    )
    sky = ((0, mix(PAPER, PAPER_DEEP, 0.5)), (0.3, PAPER), (0.7, lighter(PAPER, 0.3)), (1, PAPER_DEEP))
    return Theme(1, sky, INK_WASH, mix(PAPER_DEEP, PAPER, 0.3), mix(INK, INK_SOFT, 0.5), zones,
                 _summit(INK_WASH, CINNABAR, CINNABAR_LIGHT), _gate(mix(INK, INK_SOFT, 0.4), CINNABAR,
                                                                  INK_WASH))


def pictures():
    yield from _map("EndGameMap/map", _plain_theme())
    yield from points()


def data():
    yield "EndGameMap/layout.json", json.dumps(layout(), indent=4, ensure_ascii=False) + "\n"


# The points ---------------------------------------------------------------------------------------

def _plain_point():
    """The stone on the road where a level waits; its number is written over it."""
    art = Drawing(88)
    shapes.soft_shadow(art, 44, 50, 40, 36, 0.35)
    art.circle(44, 44, 34, art.linear(lighter(PAPER, 0.4), PAPER_DEEP), **outline(INK, 3.5))
    art.ring(44, 44, 28, mix(INK, PAPER, 0.45), 1.5)
    return art


def _current_flag():
    """The cinnabar banner planted at the level the player has to clear next."""
    art = Drawing(72, 96)
    shapes.soft_shadow(art, 22, 90, 16, 5, 0.4)
    art.line("M22 92V10", WOOD_DARK, 4.5)
    art.circle(22, 8, 5, GOLD, **outline(GOLD_DARK, 1.5))
    art.path("M24 14Q44 8 68 16L56 31 69 46Q46 40 24 50Z", art.linear(CINNABAR_LIGHT, CINNABAR),
             **outline(CINNABAR_DEEP, 2.5))
    art.path("M24 14Q28 13.5 31 13V49Q28 49.3 24 50Z", GOLD)
    art.ring(44, 31, 7, GOLD_LIGHT, 2.6)
    art.circle(44, 31, 2.6, GOLD_LIGHT)
    return art


def _cleared_flag():
    """An ink seal with a tick of bare paper, stamped on a cleared level."""
    art = Drawing(72)
    with art.placed(36, 36, 1, -6):
        _seal_tick(art)
    return art


def _seal_tick(art):
    stone = "M14 10Q36 7 58 10Q63 11 63 16Q65 36 62 56Q62 62 56 62Q36 65 15 62Q10 61 10 56Q8 36 10 16Q10 11 14 10Z"
    with art.placed(-36, -36):
        art.path(stone, mix(INK, INK_SOFT, 0.2))
        art.line("M15 15H57M57 19V57H15V26", PAPER, 1.4, stroke_opacity=0.8)
        art.path("M20 37Q27 38 31 47Q39 29 53 20Q42 33 33 53Q31 56 28 53Q26 44 20 37Z", PAPER)


def _waystone(mark):
    """A milestone of the coloured map; a cleared one carries a cinnabar seal."""
    art = Drawing(72, 96)
    shapes.soft_shadow(art, 36, 88, 30, 7, 0.45)
    art.path("M18 88V30Q18 12 36 10Q54 12 54 30V88Z", art.linear(lighter(STONE, 0.25), STONE,
                                                                     start=(0, 0), end=(1, 0)),
             **outline(INK, 3))
    art.path("M24 84V32Q24 18 36 17Q48 18 48 32V84Z", "none", **outline(lighter(STONE, 0.5), 1.4))
    if mark:
        with art.placed(36, 46, 0.5, -6):
            shapes.seal(art, "通")
    else:
        art.line("M28 40H44M28 52H44M28 64H40", mix(INK, STONE, 0.35), 2.4)
    return art


def _avatar_frame():
    """The ring that holds the player's portrait over the current level, with a pin beneath."""
    art = Drawing(112, 136)
    shapes.soft_shadow(art, 56, 128, 22, 6, 0.45)
    art.path("M56 130L40 96H72Z", shapes.gilding(art), **outline(GOLD_DARK, 2.5))
    art.circle(56, 56, 52, shapes.gilding(art), **outline(GOLD_DARK, 3))
    art.circle(56, 56, 44, WHITE, **outline(CINNABAR, 3))
    return art


def points():
    yield "EndGameMap/point", _plain_point()
    yield "EndGameMap/flag1", _current_flag()
    yield "EndGameMap/flag2", _cleared_flag()
    yield "Map/flag1", _waystone(False)
    yield "Map/flag2", _waystone(True)
    yield "Map/avatar_frame", _avatar_frame()
