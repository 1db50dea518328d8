"""Motifs of ink-wash scenery that the puzzle pictures and the level maps share.

Every motif takes the colour it is painted in, so that one drawer serves a spring valley and a night
of fire alike. Sizes are in the units of the picture; positions are the motif's foot.
"""

import math

from palette import INK, PAPER, mix
from shapes import leaf, tapered
from svg import point, polar, polygon, smooth


def glow(art, x, y, rx, ry, colour, opacity):
    """A soft blot of colour that fades to nothing at its edge."""
    fade = art.radial((0, colour, opacity), (0.5, colour, opacity * 0.55), (1, colour, 0))
    art.ellipse(x, y, rx, ry, fade)


def ridge(rng, x, foot, height, half, steps=28):
    """The skyline of one peak, left to right."""
    phases = [rng.uniform(0, math.tau) for _ in range(3)]
    lean = rng.uniform(-0.18, 0.18)
    line = []
    for step in range(-steps, steps + 1):
        t = step / steps
        bulk = math.exp(-abs(t * 2.1) ** 2.3) * (1 - t**4)
        crags = sum(math.sin(t * f + p) / f for f, p in zip((11, 23, 47), phases))
        rise = height * bulk * (1 + 0.7 * crags)
        line.append((x + t * half * 1.9 + lean * rise + rng.uniform(-1.5, 1.5), foot - rise))
    return line


def peak(art, rng, x, foot, height, half, colour, strength, ground=PAPER, folds=True):
    """A mountain washed in `colour`, darkest at the skyline and fading into `ground` at its foot."""
    line = ridge(rng, x, foot, height, half)
    tone = mix(ground, colour, strength)
    body = art.linear((0, mix(ground, colour, min(strength * 1.25, 1))), (0.45, tone, 0.85),
                      (1, ground, 0))
    art.path(smooth(line) + "Z", body)
    if not folds or strength < 0.2:
        return
    middle = len(line) // 2
    fading = art.linear((0, colour, strength * 0.6), (1, colour, 0))
    art.path(tapered(line[middle:middle - 13:-1], height * 0.015 + 1, 0.5)
             + tapered(line[middle:middle + 13], height * 0.015 + 1, 0.5), fading)
    for start in range(middle - 7, middle + 8, 2):
        # Folds of rock run down from the skyline, away from the summit.
        fold = [line[start]]
        for _ in range(4):
            heading = 90 + (middle - start) * 0.8 + rng.uniform(-22, 22)
            fold.append(polar(*fold[-1], height * rng.uniform(0.05, 0.12), heading))
        art.path(tapered(fold, 1, height * rng.uniform(0.02, 0.07) + 1),
                 art.linear((0, colour, strength * 0.55), (1, colour, 0)))


def mist(art, x, y, width, height, colour, opacity=0.8):
    """A band of mist that hides the foot of whatever stands behind it."""
    glow(art, x, y, width / 2, height / 2, colour, opacity)


def pine(art, rng, x, y, size, colour, lean=0):
    """A pine tree `size` tall: a crooked trunk and flat clouds of needles."""
    trunk = [(x, y)]
    for step in range(1, 6):
        trunk.append((x + lean * size * step / 5 + rng.uniform(-0.04, 0.04) * size,
                      y - size * step / 5))
    art.path(tapered(trunk, size * 0.07, size * 0.015), colour)
    for index, height in enumerate((0.45, 0.62, 0.8, 0.97)):
        cx = x + lean * size * height + rng.uniform(-0.1, 0.1) * size
        cy = y - size * height
        width = size * (0.42 - index * 0.07)
        side = 1 if index % 2 else -1
        art.line(f"M{point((cx, cy + size * 0.04))} {point((cx + side * width * 0.7, cy))}",
                 colour, size * 0.018)
        art.ellipse(cx + side * width * 0.25, cy, width * 0.75, size * 0.055, colour,
                    fill_opacity=0.85)
        needles = "".join(
            f"M{point((cx + side * width * 0.25 + dx, cy - size * 0.01))}"
            f"l{point(polar(0, 0, size * 0.07, degrees))}"
            for dx, degrees in ((d * width * 0.14, 250 + d * 8) for d in range(-4, 5)))
        art.line(needles, colour, size * 0.01)


def willow(art, rng, x, y, size, colour):
    """A willow whose long twigs hang down from an arching crown."""
    trunk = [(x, y), (x - size * 0.04, y - size * 0.3), (x + size * 0.05, y - size * 0.6),
             (x + size * 0.02, y - size * 0.85)]
    art.path(tapered(trunk, size * 0.08, size * 0.02), colour)
    for index in range(16):
        start = polar(x + size * 0.02, y - size * 0.85, size * rng.uniform(0.05, 0.35),
                      rng.uniform(190, 350))
        drop = size * rng.uniform(0.35, 0.7)
        sway = rng.uniform(-0.12, 0.12) * size
        twig = [start, (start[0] + sway * 0.5 + (index - 8) * size * 0.02, start[1] + drop * 0.4),
                (start[0] + sway, start[1] + drop)]
        art.line(smooth(twig), colour, size * 0.006, stroke_opacity=0.8)
        for t in (0.45, 0.65, 0.85):
            leaf_at = start[0] + sway * t, start[1] + drop * t
            art.path(leaf(*leaf_at, size * 0.05, 95 + rng.uniform(-20, 20), 0.15), colour,
                     fill_opacity=0.7)


def leafy_tree(art, rng, x, y, size, colour, blots=9, shade=None):
    """A broad-leaved tree: a forked trunk under clusters of ink dots, darker underneath."""
    shade = shade or mix(colour, INK, 0.35)
    crown = []
    for fork in (-0.22, 0.04, 0.26)[:max(2, min(3, blots // 3))]:
        limb = [(x, y), (x + fork * size * 0.3, y - size * 0.35),
                (x + fork * size, y - size * rng.uniform(0.6, 0.75))]
        art.path(tapered(limb, size * 0.07, size * 0.015), shade)
        crown.append(limb[-1])
    for cx, cy in crown:
        for _ in range(max(blots // len(crown), 2)):
            dx, dy = rng.uniform(-0.16, 0.16) * size, rng.uniform(-0.12, 0.06) * size
            rx = size * rng.uniform(0.09, 0.15)
            art.ellipse(cx + dx, cy + dy + rx * 0.25, rx, rx * 0.62, shade, fill_opacity=0.55)
            art.ellipse(cx + dx, cy + dy, rx, rx * 0.62, colour, fill_opacity=rng.uniform(0.6, 0.85))


def bamboo(art, rng, x, y, height, width, colour, lean=0, joints=7, leaves=True):
    """One stem that thins through its joints, its top `lean` units aside, with sprays of leaves."""
    points = [(x + lean * (i / joints) ** 2, y - height * i / joints)
              for i in range(joints + 1)]
    for index, (low, high) in enumerate(zip(points, points[1:])):
        gap = (low[0] * 0.04 + high[0] * 0.96, low[1] * 0.04 + high[1] * 0.96)
        thickness = width * (1 - 0.6 * index / joints)
        art.line(f"M{point(low)} {point(gap)}", colour, thickness, stroke_linecap="butt")
        if not leaves or index < joints // 3 or rng.random() < 0.35:
            continue
        heading = rng.uniform(15, 50) if rng.random() < 0.5 else rng.uniform(130, 165)
        twig = polar(*high, height * rng.uniform(0.04, 0.09), heading + (55 if heading > 90 else -65))
        art.line(f"M{point(high)} {point(twig)}", colour, max(thickness * 0.18, 0.6))
        spray = (leaf(*twig, height * rng.uniform(0.08, 0.15), heading + fan + rng.uniform(-10, 10),
                      0.075)
                 for fan in rng.sample((-62, -32, -4, 24, 52), rng.choice((3, 4))))
        art.path("".join(spray), colour)


def rock(art, rng, x, y, width, height, colour, ground=PAPER):
    """A boulder: a washed lump with a few strokes of texture on its shadowed side."""
    outline_points = []
    for step in range(13):
        angle = math.pi + step * math.pi / 12
        bump = rng.uniform(0.85, 1.1)
        outline_points.append((x + math.cos(angle) * width / 2 * bump,
                               y + math.sin(angle) * height * bump))
    art.path(smooth(outline_points) + "Z",
             art.linear((0, mix(ground, colour, 0.75)), (1, mix(ground, colour, 0.35)),
                        start=(0, 0), end=(1, 0.4)))
    for _ in range(3):
        sx = x + rng.uniform(0.05, 0.35) * width
        art.line(f"M{point((sx, y - height * rng.uniform(0.5, 0.8)))}"
                 f"q{point((rng.uniform(-4, 4), height * 0.3))} {point((rng.uniform(-6, 2), height * 0.5))}",
                 colour, max(width * 0.02, 0.8), stroke_opacity=0.6)


def grass(art, rng, x, y, width, colour, blades=7, height=14):
    data = ""
    for _ in range(blades):
        root = x + rng.uniform(-width / 2, width / 2), y
        data += leaf(*root, height * rng.uniform(0.6, 1.2), rng.uniform(-120, -60), 0.05)
    art.path(data, colour)


def ripples(art, rng, x, y, width, height, colour, count=9, opacity=0.35):
    """Short strokes of calm water, thinning with distance."""
    for _ in range(count):
        cx, cy = x + rng.uniform(0, width), y + rng.uniform(0, height)
        span = rng.uniform(0.05, 0.16) * width
        art.line(f"M{point((cx - span, cy))}q{point((span, -2))} {point((span * 2, 0))}", colour,
                 1.2 + 2 * (cy - y) / max(height, 1), stroke_opacity=opacity)


def waves(art, rng, x, y, width, height, colour, count=14, opacity=0.6):
    """Choppy water: curling crests of a storm."""
    for _ in range(count):
        cx, cy = x + rng.uniform(0, width), y + rng.uniform(0, height)
        size = 8 + 18 * (cy - y) / max(height, 1)
        art.line(f"M{point((cx - size * 1.6, cy))}q{point((size, -size * 1.1))} {point((size * 1.9, -size * 0.3))}"
                 f"q{point((-size * 0.5, -size * 0.1))} {point((-size * 0.4, size * 0.3))}",
                 colour, 1 + size * 0.12, stroke_opacity=opacity)


def hut(art, x, y, size, wall, roof):
    """A thatched hut: low walls, a door and a heavy roof."""
    art.rect(x - size * 0.42, y - size * 0.42, size * 0.84, size * 0.42, wall)
    art.rect(x - size * 0.1, y - size * 0.3, size * 0.2, size * 0.3, roof, fill_opacity=0.85)
    art.path(f"M{point((x - size * 0.62, y - size * 0.36))}Q{point((x, y - size * 1.05))} "
             f"{point((x + size * 0.62, y - size * 0.36))}Q{point((x, y - size * 0.5))} "
             f"{point((x - size * 0.62, y - size * 0.36))}Z", roof)
    art.line(f"M{point((x - size * 0.45, y - size * 0.5))}Q{point((x, y - size * 0.75))} "
             f"{point((x + size * 0.45, y - size * 0.5))}", mix(roof, PAPER, 0.35), size * 0.02)


def pavilion(art, x, y, size, colour, accent=None):
    """An open pavilion on a plinth: two pillars and a roof with upturned eaves."""
    art.rect(x - size * 0.5, y - size * 0.08, size, size * 0.08, colour)
    for side in (-1, 1):
        art.rect(x + side * size * 0.32 - size * 0.035, y - size * 0.62, size * 0.07, size * 0.55,
                 accent or colour)
    art.rect(x - size * 0.4, y - size * 0.66, size * 0.8, size * 0.06, colour)
    eave = (f"M{point((x - size * 0.72, y - size * 0.78))}Q{point((x - size * 0.45, y - size * 0.66))} "
            f"{point((x - size * 0.2, y - size * 0.9))}L{point((x, y - size * 1.12))}"
            f"L{point((x + size * 0.2, y - size * 0.9))}Q{point((x + size * 0.45, y - size * 0.66))} "
            f"{point((x + size * 0.72, y - size * 0.78))}Q{point((x + size * 0.3, y - size * 0.7))} "
            f"{point((x, y - size * 0.74))}Q{point((x - size * 0.3, y - size * 0.7))} "
            f"{point((x - size * 0.72, y - size * 0.78))}Z")
    art.path(eave, colour)
    art.line(f"M{point((x, y - size * 1.12))}v{-size * 0.12}", colour, size * 0.03)


def tower(art, x, y, width, height, colour, roof=None, accent=None):
    """A gate tower: a battered base with an arched gate and a hall with two roofs on top."""
    roof = roof or colour
    base = polygon([(x - width * 0.55, y), (x - width * 0.47, y - height * 0.5),
                    (x + width * 0.47, y - height * 0.5), (x + width * 0.55, y)])
    art.path(base, colour)
    gate = (f"M{point((x - width * 0.13, y))}V{y - height * 0.22}"
            f"a{width * 0.13} {width * 0.13} 0 0 1 {width * 0.26} 0V{y}Z")
    art.path(gate, mix(colour, INK, 0.6))
    art.rect(x - width * 0.34, y - height * 0.72, width * 0.68, height * 0.22, accent or colour)
    for level, span in ((0.72, 0.52), (0.9, 0.36)):
        top = y - height * level
        art.path(f"M{point((x - width * span * 1.35, top + height * 0.03))}"
                 f"Q{point((x - width * span * 0.8, top - height * 0.02))} {point((x - width * span * 0.6, top - height * 0.12))}"
                 f"H{x + width * span * 0.6}Q{point((x + width * span * 0.8, top - height * 0.02))} "
                 f"{point((x + width * span * 1.35, top + height * 0.03))}Z", roof)
    art.rect(x - width * 0.24, y - height * 0.95, width * 0.48, height * 0.06, accent or colour)


def wall(art, x0, x1, y, height, colour, merlon=14, fade_in=False):
    """A stretch of city wall with crenellations along its top; one that fades in comes out of
    the haze from nothing at its left end."""
    body = art.linear((0, colour, 0), (1, colour, 1), start=(0, 0), end=(1, 0)) if fade_in else colour
    art.rect(x0, y - height, x1 - x0, height, body)
    count = max(int((x1 - x0) / (merlon * 2)), 1)
    step = (x1 - x0) / count
    for index in range(count):
        fading = {"fill_opacity": (index + 0.5) / count} if fade_in else {}
        art.rect(x0 + index * step + step * 0.2, y - height - merlon * 0.7, step * 0.55, merlon * 0.72,
                 colour, **fading)
    if fade_in:
        return
    for row in range(1, 4):
        art.line(f"M{x0} {y - height * row / 4}H{x1}", mix(colour, PAPER, 0.25), 0.8,
                 stroke_opacity=0.5)


def banner(art, x, y, height, colour, pole, wind=1, width=None):
    """A war banner on its pole, blowing to the right when `wind` is positive."""
    width = width or height * 0.45
    art.line(f"M{point((x, y))}V{y - height}", pole, max(height * 0.025, 1))
    top = y - height * 0.96
    tail = x + wind * width
    art.path(f"M{point((x, top))}Q{point((x + wind * width * 0.5, top - height * 0.06))} "
             f"{point((tail, top + height * 0.04))}Q{point((tail - wind * width * 0.12, top + height * 0.18))} "
             f"{point((tail + wind * width * 0.05, top + height * 0.34))}Q{point((x + wind * width * 0.5, top + height * 0.28))} "
             f"{point((x, top + height * 0.34))}Z", colour)


def tent(art, x, y, size, colour, flap=None, glow_colour=None):
    """A round army tent with its flap tied open, seams down its sides; a lamp lit inside when
    `glow_colour` is given."""
    art.path(f"M{point((x - size * 0.6, y))}Q{point((x - size * 0.45, y - size * 0.45))} "
             f"{point((x, y - size * 0.75))}Q{point((x + size * 0.45, y - size * 0.45))} "
             f"{point((x + size * 0.6, y))}Z", colour)
    seams = "".join(f"M{point((x, y - size * 0.73))}Q{point((x + side * size * 0.2, y - size * 0.4))} "
                    f"{point((x + side * size * 0.32, y))}" for side in (-1, 1))
    art.line(seams, mix(colour, PAPER, 0.25), max(size * 0.012, 0.6), stroke_opacity=0.6)
    if glow_colour:
        glow(art, x, y - size * 0.1, size * 0.3, size * 0.3, glow_colour, 0.5)
    art.path(f"M{point((x - size * 0.08, y))}L{point((x, y - size * 0.42))}L{point((x + size * 0.1, y))}Z",
             flap or mix(colour, INK, 0.5))
    art.line(f"M{point((x, y - size * 0.75))}v{-size * 0.18}", colour, size * 0.03)


def flame(art, rng, x, y, height, colours):
    """A tongue of fire in layers, from the outer glow to the white-hot core."""
    for index, colour in enumerate(colours):
        scale = 1 - index * 0.28
        h, w = height * scale, height * 0.32 * scale
        sway = rng.uniform(-0.2, 0.2) * height
        art.path(f"M{point((x - w, y))}Q{point((x - w * 1.1, y - h * 0.5))} {point((x + sway, y - h))}"
                 f"Q{point((x + w * 0.2, y - h * 0.55))} {point((x + w * 0.55, y - h * 0.62))}"
                 f"Q{point((x + w * 1.2, y - h * 0.3))} {point((x + w, y))}Z", colour)


def smoke(art, rng, x, y, height, colour, opacity=0.45):
    """A plume that rises, swells and drifts to the right."""
    for step in range(8):
        t = step / 7
        art.ellipse(x + t * t * height * 0.6 + rng.uniform(-4, 4), y - t * height,
                    height * (0.08 + 0.14 * t), height * (0.06 + 0.08 * t), colour,
                    fill_opacity=opacity * (1 - t * 0.6))


def cloud(art, x, y, width, colour, opacity=1.0):
    """A stylised auspicious cloud: a row of curls over a flat base."""
    h = width * 0.28
    data = (f"M{point((x - width / 2, y))}"
            f"a{h * 0.55} {h * 0.55} 0 0 1 {width * 0.22} {-h * 0.45}"
            f"a{h * 0.7} {h * 0.7} 0 0 1 {width * 0.3} {-h * 0.3}"
            f"a{h * 0.6} {h * 0.6} 0 0 1 {width * 0.3} {h * 0.2}"
            f"a{h * 0.45} {h * 0.45} 0 0 1 {width * 0.18} {h * 0.55}Z")
    art.path(data, colour, fill_opacity=opacity)
    art.line(f"M{point((x - width * 0.2, y - h * 0.35))}a{h * 0.3} {h * 0.3} 0 1 1 {h * 0.45} {h * 0.2}",
             mix(colour, INK, 0.25), max(width * 0.012, 0.8), stroke_opacity=opacity * 0.6)


def birds(art, x, y, span, colour, count=5):
    for index in range(count):
        bx, by = x + index * span * 0.6 - (index % 2) * span * 0.3, y + (index * 37 % 11) - 5
        with art.placed(bx, by, span / 40 * (1 - index * 0.08), -8):
            art.path("M-22-6Q-8-12 0 0Q8-15 24-11Q9-9 1 5Q-8-7-22-6Z", colour)


def figure(art, x, y, size, colour, cloak=None, hat=None, wind=0):
    """A standing figure in a long robe, seen from afar; `hat` is "straw" or "helmet", and the
    robe's hem blows aside with `wind`."""
    cloak = cloak or colour
    art.circle(x, y - size * 0.88, size * 0.07, colour)
    hem = x + size * (0.2 + wind * 0.25)
    art.path(f"M{point((x - size * 0.08, y - size * 0.78))}Q{point((x - size * 0.2, y - size * 0.3))} "
             f"{point((x - size * 0.24, y))}H{hem}Q{point((x + size * 0.16, y - size * 0.35))} "
             f"{point((x + size * 0.08, y - size * 0.78))}Z", cloak)
    if hat == "straw":
        art.path(f"M{point((x - size * 0.22, y - size * 0.86))}L{point((x, y - size * 1.04))}"
                 f"L{point((x + size * 0.22, y - size * 0.86))}Q{point((x, y - size * 0.9))} "
                 f"{point((x - size * 0.22, y - size * 0.86))}Z", colour)
    elif hat == "helmet":
        art.path(f"M{point((x - size * 0.08, y - size * 0.88))}Q{point((x, y - size * 1.02))} "
                 f"{point((x + size * 0.08, y - size * 0.88))}Z", colour)
        art.path(f"M{point((x, y - size * 0.98))}Q{point((x + size * 0.04, y - size * 1.14))} "
                 f"{point((x + size * 0.16, y - size * 1.12))}Q{point((x + size * 0.06, y - size * 1.06))} "
                 f"{point((x + size * 0.02, y - size * 0.96))}Z", cloak)


def lotus_leaf(art, x, y, size, colour, opacity=0.8):
    art.ellipse(x, y, size, size * 0.3, colour, fill_opacity=opacity)
    art.line(f"M{point((x, y))}l{point((size * 0.7, -size * 0.12))}M{point((x, y))}"
             f"l{point((-size * 0.6, -size * 0.1))}", mix(colour, PAPER, 0.4), max(size * 0.04, 0.6))
