"""The level maps of the puzzle chapters: one road that climbs a tall landscape past 90 level points.

Both looks of the map share the road and its points. The plain look is drawn in ink on rice paper;
the coloured one has a landscape of its own for each of six maps. A map is a stack of pictures: the
top (the road's end at a summit), the middle that holds every level point, and the bottom (where the
road sets out). The coloured maps have one picture for the middle; the plain one has a picture for
each band of ten levels. A picture draws only what reaches into it, so the pictures meet seamlessly.

The layout of the points is written beside the pictures as JSON, in units of the pictures and with
y growing downwards:

    {"width", "height": the whole map;
     "top", "bottom": {"y", "height", "picture"}: the plain map's end pictures;
     "middle": {"y", "height", "pictures": [{"picture", "y", "height"}, ...]}: where a coloured map's
               middle goes, and the plain map's bands that fill it, from the top down;
     "groups": [{"name", "x", "y", "width", "height", "slots": [{"x", "y"}]}, ...]}

Groups come in the order of the map's children: the first holds the last level. Each group holds
one slot, the centre of a level's point on the road, relative to the group; the group is a band
across the map with the slot half way down it. The road climbs: level 1 is the slot of the last
group (at the bottom), and each level lies further along the road than the one before.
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

PLAIN = "EndGameMap"
WIDTH = 720
TOP = 1060
BAND = 400
BANDS = 9
ROWS_PER_BAND = 2
SLOTS_PER_ROW = 5
MIDDLE = BAND * BANDS
BOTTOM = 1040
HEIGHT = TOP + MIDDLE + BOTTOM
ROWS = BANDS * ROWS_PER_BAND
ROW_RISE = 50
EDGE_X = 120, 600
GROUP_REACH = 200
# How far below a level's point its name reaches on the map.
NAME_REACH = 84


def _row_centre(row):
    """The height of a row of points on the whole map; row 0 is the lowest."""
    return TOP + MIDDLE - BAND / 4 - row * BAND / ROWS_PER_BAND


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
            points.append((x + (rng.uniform(-8, 8) if inner else 0), y))
    return points


SLOTS = _slots()
START = 360, TOP + MIDDLE + 800


def _road_points():
    """The points the road's curve runs through: the start, every slot with the turns between
    rows, and the end."""
    below = TOP + MIDDLE
    route = [START, (362, below + 700), (420, below + 580), (240, below + 440),
             (90, below + 290), (56, below + 150), (70, below + 40)]
    for row in range(ROWS):
        route += SLOTS[row * SLOTS_PER_ROW:(row + 1) * SLOTS_PER_ROW]
        x, y = route[-1]
        side = 1 if row % 2 == 0 else -1
        if row < ROWS - 1:
            rise = SLOTS[(row + 1) * SLOTS_PER_ROW][1] - y
            route += [(x + side * 60, y + rise * 0.08), (x + side * 96, y + rise * 0.5),
                      (x + side * 60, y + rise * 0.92)]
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
    # The first child is the group of the last level; each group holds one level, in the middle of
    # a band across the map, so that wherever a screen puts the edge of a level's group it shows
    # the level with the road around it.
    for level in range(len(SLOTS), 0, -1):
        x, y = SLOTS[level - 1]
        top = round(y) - GROUP_REACH
        groups.append({"name": f"Level_{level}", "x": 0, "y": top, "width": WIDTH,
                       "height": 2 * GROUP_REACH, "slots": [{"x": round(x), "y": round(y) - top}]})
    bands = [{"picture": f"{PLAIN}/middle_{band + 1}", "y": TOP + band * BAND, "height": BAND}
             for band in range(BANDS)]
    return {"width": WIDTH, "height": HEIGHT,
            "top": {"y": 0, "height": TOP, "picture": f"{PLAIN}/top"},
            "middle": {"y": TOP, "height": MIDDLE, "pictures": bands},
            "bottom": {"y": TOP + MIDDLE, "height": BOTTOM, "picture": f"{PLAIN}/bottom"},
            "groups": groups}


# Scenery ----------------------------------------------------------------------------------------

class Theme:
    """The colours and motifs of one map. `zones` lists, from the foot of the map upwards, the
    height (0 at the start, 1 at the summit) up to which a zone reaches and the motifs it draws."""

    def __init__(self, seed, sky, far, road, edge, zones, summit, start, far_strength=0.22,
                 ground=None):
        self.seed, self.sky, self.far, self.road, self.edge = seed, sky, far, road, edge
        self.ground = ground or far
        self.zones, self.summit, self.start, self.far_strength = zones, summit, start, far_strength
        self.accent = CINNABAR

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
        wash.leafy_tree(art, rng, x, foot, size, mix(bloom, IVORY, 0.3), 4, trunk)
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


def _stream(colour, boat=None):
    """A pool of still water, now and then with a boat on it."""
    def draw(art, rng, x, foot, size):
        art.ellipse(x, foot - size * 0.08, size * 0.8, size * 0.12,
                    art.radial((0, colour, 0.35), (1, colour, 0)))
        wash.ripples(art, rng, x - size * 0.6, foot - size * 0.15, size * 1.2, size * 0.12, colour, 5,
                     0.5)
        if boat and rng.random() < 0.5:
            _boat(boat)(art, rng, x + size * 0.1, foot - size * 0.1, min(size * 0.5, 70))
    return draw


def _waterfall(colour, rock_colour, ground):
    """A cliff with a ribbon of falling water that foams into mist at its foot."""
    def draw(art, rng, x, foot, size):
        wash.peak(art, rng, x, foot, size, size * 0.35, rock_colour, 0.6, ground)
        top, width = foot - size * 0.7, max(size * 0.035, 3)
        water = art.linear((0, colour, 0), (0.2, colour, 0.9), (1, colour, 0.75))
        art.path(f"M{point((x - width, top))}Q{point((x - width * 1.2, foot - size * 0.3))} "
                 f"{point((x - width * 2, foot))}H{x + width * 2}Q{point((x + width * 1.2, foot - size * 0.3))} "
                 f"{point((x + width, top))}Z", water)
        streaks = "".join(f"M{point((x + dx * width, top + size * 0.12))}V{foot - size * 0.06}"
                          for dx in (-0.6, 0.1, 0.7))
        art.line(streaks, rock_colour, max(width * 0.15, 0.5), stroke_opacity=0.35)
        wash.mist(art, x, foot, size * 0.5, size * 0.12, colour, 0.9)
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
        wash.smoke(art, rng, x, foot - size * 0.85, size * 0.6, smoke, 0.22)
    return draw


def _maple(trunk, leaves):
    def draw(art, rng, x, foot, size):
        wash.leafy_tree(art, rng, x, foot, size, leaves[0], 4, trunk)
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
    """Lanterns on a cord between two posts."""
    def draw(art, rng, x, foot, size):
        size = min(size, 120)
        top = foot - size * 0.6
        for side in (-0.5, 0.5):
            art.line(f"M{point((x + side * size, foot))}V{top - 4}", cord, 2.4)
        art.line(f"M{point((x - size * 0.5, top))}q{point((size * 0.5, size * 0.2))} {point((size, 0))}",
                 cord, 1.2)
        for t in (0.25, 0.5, 0.75):
            lx, ly = x - size * 0.5 + size * t, top + size * 0.4 * t * (1 - t)
            art.line(f"M{point((lx, ly))}v{size * 0.04}", cord, 1)
            art.ellipse(lx, ly + size * 0.1, size * 0.05, size * 0.065, colour)
            wash.glow(art, lx, ly + size * 0.1, size * 0.12, size * 0.12, GOLD_LIGHT, 0.35)
    return draw


def _camp(cloth, flag):
    def draw(art, rng, x, foot, size):
        for dx, scale in ((-0.35, 0.5), (0.15, 0.6)):
            wash.tent(art, x + dx * size, foot, size * scale, cloth, mix(cloth, INK, 0.4))
        wash.banner(art, x + size * 0.5, foot, size * 0.7, flag, INK, 1)
    return draw


def _scatter(scene, theme, rng):
    """Fills the ground between each row of the road and the next with the motifs of its zone."""
    for row in range(-1, ROWS):
        height = (row + 1) / ROWS
        motifs = theme.motifs_at(height)
        count = rng.randint(7, 9) if row >= 0 else 14
        for _ in range(count):
            x = rng.uniform(40, WIDTH - 40)
            lower = _road_height(row, x) if row >= 0 else TOP + MIDDLE + 780
            upper = _road_height(row + 1, x) if row + 1 < ROWS else TOP - 100
            room = lower - upper - 60
            if room < 50:
                continue
            foot = lower - 34 - rng.uniform(0, room * 0.35)
            size = min(rng.uniform(0.55, 1.0) * room, 230 if row >= 0 else 170)
            # Nothing grows into the names of the levels of the row above, which hang below its road.
            if row + 1 < ROWS:
                size = min(size, (foot - upper - NAME_REACH) / 1.15)
                if size < 30:
                    continue
            draw = rng.choice(motifs)
            seed = rng.randrange(1 << 30)

            def piece(art, r, draw=draw, x=x, foot=foot, size=size):
                wash.glow(art, x, foot, size * 0.7, size * 0.12, theme.ground, 0.5)
                draw(art, r, x, foot, size)
            scene.add(foot - size * 1.3, foot + size * 0.2, piece, seed)


def _far(scene, theme, rng):
    """Distant mountains behind the road, in rows of their own, fading into the mist."""
    for row in range(-3, ROWS + 5):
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
    """A wayside pavilion in the bend of the road after every tenth level."""
    for band in range(1, BANDS):
        row = band * ROWS_PER_BAND - 1
        x, y = SLOTS[(row + 1) * SLOTS_PER_ROW - 1]
        rise = SLOTS[(row + 1) * SLOTS_PER_ROW][1] - y
        # The last row of a band ends at the left edge, where the road bends back; the pavilion keeps
        # below the name of the next level and above this level's stone.
        cx, foot = x - 62, y + rise * 0.5 + 36

        def draw(art, r, cx=cx, foot=foot):
            wash.glow(art, cx, foot, 46, 12, INK, 0.2)
            wash.pavilion(art, cx, foot, 50, theme.edge, theme.accent)
        scene.add(foot - 70, foot + 10, draw, band)


def _road(art, theme, first, last):
    """A road of packed earth with ink along its edges and a stepping stone at every level; the
    small things on it are drawn only where they show, between `first` and `last`."""
    points = _road_points()
    route = _through(points)
    art.line(route, theme.edge, 48, stroke_opacity=0.55)
    art.line(route, theme.road, 41)
    art.line(route, lighter(theme.road, 0.5), 16, stroke_opacity=0.4)
    rng = random.Random(theme.seed + 1)
    pebbles = ""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for _ in range(3):
            t = rng.random()
            px, py = x0 + (x1 - x0) * t + rng.uniform(-13, 13), y0 + (y1 - y0) * t + rng.uniform(-13, 13)
            size = rng.uniform(1.2, 2.6)
            if first - 3 <= py <= last + 3:
                pebbles += shapes.circle_path(px, py, size)
    art.path(pebbles, theme.edge, fill_opacity=0.3)
    for x, y in SLOTS:
        if first - 20 <= y <= last + 20:
            art.ellipse(x, y + 3, 36, 15, theme.edge, fill_opacity=0.22)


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
        scene.draw(art, first - 20, first + height + 20)
        _road(art, theme, first, first + height)
        if first == 0:
            # The road climbs behind the last hill to the hall on top.
            theme.summit(art)
        if first + height == HEIGHT:
            theme.start(art)
    return art


def _coloured_map(name, theme):
    scene = _scene(theme)
    yield f"{name}_top", _part(theme, scene, 0, TOP)
    yield name, _part(theme, scene, TOP, MIDDLE)
    yield f"{name}_bottom", _part(theme, scene, TOP + MIDDLE, BOTTOM)


def _plain_map(theme):
    """The plain map's middle comes in one picture for each band of ten levels, from the top down,
    which is lighter to draw and keep than one picture of the whole climb."""
    scene = _scene(theme)
    yield f"{PLAIN}/top", _part(theme, scene, 0, TOP)
    for band in range(BANDS):
        yield f"{PLAIN}/middle_{band + 1}", _part(theme, scene, TOP + band * BAND, BAND)
    yield f"{PLAIN}/bottom", _part(theme, scene, TOP + MIDDLE, BOTTOM)


# The ends of the road -----------------------------------------------------------------------------

def _summit(hill, building, roof, sun, clouds):
    """The road's end: a hall on the last peak, in clouds, with the sun beside it."""
    def draw(art):
        wash.glow(art, 530, TOP - 350, 160, 160, sun, 0.3)
        art.circle(530, TOP - 350, 46, art.linear((0, sun, 0.85), (1, sun, 0.5)))
        rng = random.Random(7)
        wash.peak(art, rng, 360, TOP - 150, 170, 210, hill, 0.4, clouds)
        if building == "tower":
            wash.tower(art, 360, TOP - 232, 130, 150, mix(hill, INK, 0.45), mix(INK, hill, 0.2), roof)
            wash.banner(art, 300, TOP - 300, 70, CINNABAR, INK, 1)
        elif building == "pagoda":
            _pagoda(mix(hill, INK, 0.6), roof)(art, rng, 360, TOP - 232, 130)
        else:
            wash.pavilion(art, 360, TOP - 232, 120, mix(hill, INK, 0.6), roof)
        for x, y, width in ((140, -180, 170), (610, -150, 190), (470, -80, 140), (230, -50, 160),
                            (560, -560, 150), (170, -700, 130)):
            wash.cloud(art, x, TOP + y, width, clouds, 0.95)
        wash.birds(art, 150, TOP - 420, 16, mix(INK, hill, 0.4), 4)
    return draw


def _gate(frame, accent, water, land):
    """Where the road sets out: a gateway on the bank of a river with a boat on it."""
    def draw(art):
        below = TOP + MIDDLE
        rng = random.Random(8)
        art.rect(0, below + 838, WIDTH, BOTTOM - 838, art.linear((0, water, 0.25), (1, water, 0.6)))
        art.path(f"M0 {below + 842}Q200 {below + 820} 360 {below + 836}T720 {below + 834}V{below + 852}"
                 f"H0Z", land, fill_opacity=0.6)
        wash.ripples(art, rng, 0, below + 860, WIDTH, BOTTOM - 880, mix(water, INK, 0.35), 30, 0.45)
        _boat(mix(frame, INK, 0.3))(art, rng, 590, below + 918, 120)
        x, foot = START
        wash.glow(art, x, foot, 190, 22, INK, 0.2)
        _archway(art, x, foot, frame, accent)
    return draw


def _archway(art, x, foot, frame, accent):
    """A memorial archway of three bays under tiled roofs, the middle one highest."""
    tiles = mix(frame, INK, 0.35)
    for offset in (-96, -34, 34, 96):
        art.rect(x + offset - 7, foot - (176 if abs(offset) < 50 else 128), 14,
                 176 if abs(offset) < 50 else 128, accent)
        art.rect(x + offset - 12, foot - 14, 24, 14, frame)
    for centre, span, top in ((x - 65, 42, foot - 128), (x + 65, 42, foot - 128), (x, 50, foot - 176)):
        art.rect(centre - span, top + 6, span * 2, 20, frame)
        art.path(f"M{centre - span - 20} {top + 4}Q{centre - span} {top - 2} {centre - span + 4} {top - 18}"
                 f"H{centre + span - 4}Q{centre + span} {top - 2} {centre + span + 20} {top + 4}Z", tiles)
        art.line(f"M{centre - span + 6} {top - 20}H{centre + span - 6}", tiles, 4)
    art.rect(x - 27, foot - 150, 54, 26, accent, **outline(GOLD, 2))
    art.path(character("弈", 22, x, foot - 137), GOLD_LIGHT)


# The maps ---------------------------------------------------------------------------------------

INK_WASH = mix(JADE, "#66707A", 0.55)
FOLIAGE = mix(mix(JADE, INK_SOFT, 0.35), PAPER, 0.35)
STONE = mix(INK_SOFT, PAPER, 0.3)
BLOSSOM = mix(CINNABAR_LIGHT, IVORY, 0.45)
SAND = mix(WOOD_LIGHT, PAPER, 0.45)
SNOW = mix(IVORY, "#E6EEF4", 0.6)


def _plain_theme():
    """Ink on rice paper: from the fields by the river through woods and bamboo up to the crags."""
    leaves, ink = mix(FOLIAGE, INK, 0.15), mix(INK_SOFT, PAPER, 0.2)
    zones = (
        (0.22, (_tree(leaves, "leafy"), _tree(leaves, "willow"), _hut(PAPER_DEEP, ink),
                _terraces(ink), _grass(leaves))),
        (0.45, (_tree(leaves, "leafy"), _tree(leaves, "pine"), _rocks(INK_WASH, PAPER),
                _stream(INK_WASH, ink))),
        (0.65, (_bamboo(mix(JADE_DEEP, PAPER, 0.4)), _bamboo(mix(JADE_DEEP, PAPER, 0.55)),
                _rocks(INK_WASH, PAPER), _stream(INK_WASH))),
        (0.88, (_crag(INK_WASH, PAPER), _tree(mix(FOLIAGE, INK, 0.35), "pine"),
                _waterfall(IVORY, INK_WASH, PAPER), _rocks(INK_WASH, PAPER))),
        (1.0, (_cloud(lighter(PAPER, 0.5)), _tree(mix(FOLIAGE, INK, 0.35), "pine"),
               _crag(INK_WASH, PAPER))),
    )
    sky = ((0, mix(PAPER, PAPER_DEEP, 0.5)), (0.3, PAPER), (0.7, lighter(PAPER, 0.3)), (1, PAPER_DEEP))
    return Theme(1, sky, INK_WASH, mix(PAPER_DEEP, PAPER, 0.3), mix(INK, INK_SOFT, 0.5), zones,
                 _summit(INK_WASH, "pavilion", CINNABAR, CINNABAR_LIGHT, lighter(PAPER, 0.5)),
                 _gate(mix(INK, INK_SOFT, 0.4), CINNABAR, INK_WASH, PAPER_DEEP))


def _spring():
    """A valley in spring: peach blossom, willows, green terraces."""
    green = mix(JADE, JADE_LIGHT, 0.3)
    zones = (
        (0.3, (_blossom_tree(mix(WOOD_DARK, INK_SOFT, 0.3), BLOSSOM), _tree(green, "willow"),
               _hut(IVORY, mix(WOOD, WOOD_DARK, 0.4)), _terraces(JADE), _stream(JADE_LIGHT))),
        (0.7, (_blossom_tree(mix(WOOD_DARK, INK_SOFT, 0.3), BLOSSOM), _tree(green, "leafy"),
               _stream(JADE_LIGHT), _grass(green), _rocks(JADE, PAPER))),
        (1.0, (_tree(mix(JADE_DEEP, INK, 0.1), "pine"), _blossom_tree(WOOD_DARK, BLOSSOM),
               _crag(mix(JADE, INDIGO, 0.3), PAPER), _cloud(IVORY))),
    )
    sky = ((0, mix(JADE_LIGHT, PAPER, 0.7)), (0.5, mix(PAPER, JADE_LIGHT, 0.25)),
           (1, mix(PAPER, BLOSSOM, 0.35)))
    return Theme(11, sky, mix(JADE, PAPER, 0.25), mix(SAND, PAPER, 0.3), mix(WOOD_DARK, JADE_DEEP, 0.3),
                 zones, _summit(mix(JADE, INDIGO, 0.3), "pavilion", CINNABAR, CINNABAR_LIGHT, IVORY),
                 _gate(WOOD_DARK, CINNABAR, JADE, mix(JADE_LIGHT, PAPER, 0.4)), 0.3,
                 mix(JADE_LIGHT, PAPER, 0.2))


def _bamboo_creek():
    """Deep bamboo along a creek, with rocks and thatched huts."""
    stems = mix(JADE_DEEP, JADE, 0.4)
    zones = (
        (0.5, (_bamboo(stems), _bamboo(mix(stems, PAPER, 0.3)), _stream(JADE_LIGHT),
               _hut(IVORY, mix(WOOD_DARK, JADE_DEEP, 0.3)), _rocks(JADE_DEEP, PAPER))),
        (1.0, (_bamboo(stems), _bamboo(mix(JADE_DEEP, INK, 0.2)), _rocks(JADE_DEEP, PAPER),
               _waterfall(IVORY, mix(JADE_DEEP, INK_SOFT, 0.4), PAPER), _cloud(IVORY))),
    )
    sky = ((0, mix(JADE_LIGHT, PAPER, 0.55)), (0.6, mix(PAPER, JADE_LIGHT, 0.3)), (1, mix(PAPER, JADE, 0.2)))
    return Theme(12, sky, mix(JADE_DEEP, PAPER, 0.15), mix(PAPER_DEEP, JADE_LIGHT, 0.15),
                 mix(JADE_DEEP, INK, 0.3), zones,
                 _summit(mix(JADE_DEEP, PAPER, 0.2), "pavilion", CINNABAR, GOLD, IVORY),
                 _gate(JADE_DEEP, CINNABAR, JADE_LIGHT, mix(JADE_LIGHT, PAPER, 0.3)), 0.32,
                 mix(JADE, PAPER, 0.4))


def _crags():
    """Sheer crags, twisted pines and waterfalls above a sea of cloud."""
    rock, pines = mix(INDIGO, INK_SOFT, 0.45), mix(JADE_DEEP, INK, 0.35)
    zones = (
        (0.35, (_tree(pines, "pine"), _rocks(rock, PAPER), _crag(rock, PAPER, 0.4), _stream(INDIGO))),
        (0.75, (_crag(rock, PAPER, 0.55), _tree(pines, "pine"), _waterfall(IVORY, rock, PAPER),
                _cloud(IVORY))),
        (1.0, (_crag(rock, PAPER, 0.6), _tree(pines, "pine"), _cloud(IVORY), _cloud(WHITE))),
    )
    sky = ((0, mix(INDIGO, PAPER, 0.8)), (0.5, mix(PAPER, INDIGO, 0.12)), (1, mix(INDIGO, PAPER, 0.7)))
    return Theme(13, sky, mix(INDIGO, PAPER, 0.2), mix(PAPER_DEEP, IVORY, 0.3), mix(INK, INDIGO, 0.35),
                 zones, _summit(rock, "pagoda", CINNABAR, GOLD, IVORY),
                 _gate(mix(INK, INDIGO, 0.3), CINNABAR, INDIGO, mix(INDIGO, PAPER, 0.6)), 0.3,
                 mix(INDIGO, PAPER, 0.5))


def _frontier():
    """The frontier: dry hills, the long wall, beacon towers and army camps."""
    brick, dry = mix(WOOD_DARK, INK_SOFT, 0.35), mix(GOLD_DEEP, WOOD, 0.4)
    zones = (
        (0.4, (_grass(dry), _rocks(WOOD, SAND), _camp(mix(IVORY, SAND, 0.4), CINNABAR),
               _tree(mix(JADE, WOOD, 0.5), "leafy"))),
        (1.0, (_wall_stretch(brick), _beacon(brick, INK_SOFT), _rocks(WOOD, SAND), _grass(dry),
               _crag(WOOD, SAND, 0.4))),
    )
    sky = ((0, mix(SAND, GOLD, 0.25)), (0.5, mix(SAND, PAPER, 0.5)), (1, mix(GOLD_LIGHT, CINNABAR_LIGHT, 0.3)))
    return Theme(14, sky, mix(WOOD, PAPER, 0.2), mix(IVORY, SAND, 0.5), mix(WOOD_DARK, INK, 0.3), zones,
                 _summit(mix(WOOD, INK_SOFT, 0.3), "tower", mix(CINNABAR_DEEP, INK, 0.2),
                         CINNABAR, mix(SAND, IVORY, 0.6)),
                 _gate(WOOD_DARK, CINNABAR, mix(INDIGO, JADE, 0.4), SAND), 0.3, mix(WOOD_LIGHT, PAPER, 0.2))


def _autumn():
    """An autumn river: maples in flame colours, lanterns, pagodas on the heights."""
    trunk = mix(WOOD_DARK, INK, 0.3)
    leaves = (CINNABAR, CINNABAR_LIGHT, GOLD, mix(GOLD, CINNABAR, 0.5))
    zones = (
        (0.4, (_maple(trunk, leaves), _stream(INDIGO, mix(INK, WOOD_DARK, 0.3)),
               _hut(IVORY, mix(WOOD_DARK, CINNABAR_DEEP, 0.3)), _lanterns(CINNABAR, WOOD_DARK))),
        (0.8, (_maple(trunk, leaves), _tree(mix(JADE_DEEP, INK, 0.3), "pine"), _rocks(WOOD, PAPER),
               _lanterns(CINNABAR, WOOD_DARK))),
        (1.0, (_maple(trunk, leaves), _pagoda(mix(INK, WOOD_DARK, 0.4), CINNABAR_DEEP),
               _crag(mix(WOOD, INDIGO, 0.4), PAPER), _cloud(IVORY))),
    )
    sky = ((0, mix(GOLD_LIGHT, PAPER, 0.5)), (0.5, mix(PAPER, GOLD_LIGHT, 0.3)),
           (1, mix(PAPER_DEEP, GOLD_LIGHT, 0.3)))
    return Theme(15, sky, mix(WOOD, INDIGO, 0.35), mix(PAPER_DEEP, GOLD_LIGHT, 0.25),
                 mix(WOOD_DARK, INK, 0.35), zones,
                 _summit(mix(WOOD, INDIGO, 0.4), "pagoda", CINNABAR_DEEP, CINNABAR, IVORY),
                 _gate(WOOD_DARK, CINNABAR, INDIGO, mix(GOLD_LIGHT, PAPER, 0.4)), 0.28,
                 mix(GOLD_LIGHT, PAPER, 0.3))


def _snow():
    """Snow on the high passes: laden pines, white peaks, a temple in the cold sun."""
    pines, rock = mix(JADE_DEEP, INDIGO, 0.4), mix(INDIGO, INK_SOFT, 0.3)
    zones = (
        (0.4, (_snowy_pine(pines, SNOW), _rocks(rock, SNOW), _hut(IVORY, mix(INDIGO, INK, 0.3)),
               _stream(INDIGO))),
        (1.0, (_snowy_pine(pines, SNOW), _crag(rock, SNOW, 0.45), _rocks(rock, SNOW), _cloud(WHITE))),
    )
    sky = ((0, mix(INDIGO, SNOW, 0.75)), (0.5, SNOW), (1, mix(INDIGO, SNOW, 0.6)))
    return Theme(16, sky, mix(INDIGO, SNOW, 0.1), mix(PAPER_DEEP, SNOW, 0.5), mix(INDIGO, INK, 0.35), zones,
                 _summit(rock, "pavilion", CINNABAR, CINNABAR_LIGHT, WHITE),
                 _gate(mix(INDIGO, INK, 0.4), CINNABAR, INDIGO, WHITE), 0.3, mix(INDIGO, SNOW, 0.5))


MAPS = _spring, _bamboo_creek, _crags, _frontier, _autumn, _snow


def pictures():
    yield from _plain_map(_plain_theme())
    for index, theme in enumerate(MAPS, 1):
        yield from _coloured_map(f"Map/map_{index}", theme())
    yield from points()


def data():
    yield f"{PLAIN}/layout.json", json.dumps(layout(), indent=4) + "\n"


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
    art.line("M33 18Q46 14 61 19L52 31 62 42Q46 38 33 43", GOLD_LIGHT, 1.8)
    art.path("M45 23 51 31 45 39 39 31Z", GOLD_LIGHT)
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
    yield f"{PLAIN}/point", _plain_point()
    yield f"{PLAIN}/flag1", _current_flag()
    yield f"{PLAIN}/flag2", _cleared_flag()
    yield "Map/flag1", _waystone(False)
    yield "Map/flag2", _waystone(True)
    yield "Map/avatar_frame", _avatar_frame()
