"""The daily rewards: the lucky wheel, its pointer, the gift boxes closed and open, and the sun and moon of
the midday and evening gifts."""

from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT,
                     INDIGO, IVORY, JADE, JADE_DEEP, JADE_LIGHT, PAPER, PAPER_DEEP, WOOD_DARK, darker,
                     lighter)
from shapes import circle_path, gilded, gilding, rounded_path, soft_shadow, sparkle, star_points
from svg import Drawing, number, outline, point, polar, polygon

WHEEL = 600
SLOTS = 8


def _wedge(centre, radius, first, last):
    start, end = polar(centre, centre, radius, first), polar(centre, centre, radius, last)
    return (f"M{point((centre, centre))}L{point(start)}"
            f"A{number(radius)} {number(radius)} 0 0 1 {point(end)}Z")


def _wheel():
    """Eight slots, each centred on a multiple of 45 degrees from the top, inside a gilded rim."""
    art = Drawing(WHEEL)
    c = WHEEL / 2
    soft_shadow(art, c, c + 14, 296, 290, 0.35)
    gilded(art, circle_path(c, c, 292), 3)
    art.circle(c, c, 270, CINNABAR_DEEP, **outline(GOLD_DARK, 2))
    faces = (art.radial(lighter(CINNABAR_LIGHT, 0.15), CINNABAR, centre=(0.5, 0.5), radius=0.5),
             art.radial(IVORY, PAPER_DEEP, centre=(0.5, 0.5), radius=0.5))
    for slot in range(SLOTS):
        middle = slot * 360 / SLOTS - 90
        art.path(_wedge(c, 262, middle - 22.5, middle + 22.5), faces[slot % 2], **outline(GOLD_DEEP, 2))
    # The seams between the slots, and a band of the rim's studs.
    for slot in range(SLOTS):
        seam = slot * 360 / SLOTS - 90 + 22.5
        art.line(f"M{point((c, c))}L{point(polar(c, c, 262, seam))}", GOLD, 4)
        art.circle(*polar(c, c, 281, seam), 7, GOLD_LIGHT, **outline(GOLD_DARK, 1.5))
        art.circle(*polar(c, c, 281, seam - 22.5), 5, IVORY, **outline(GOLD_DEEP, 1.2))
    art.ring(c, c, 262, GOLD, 5)
    art.ring(c, c, 110, GOLD, 3, stroke_opacity=0.7)
    # Clouds near the hub, one in each slot.
    for slot in range(SLOTS):
        middle = slot * 360 / SLOTS - 90
        x, y = polar(c, c, 135, middle)
        colour = GOLD_LIGHT if slot % 2 == 0 else CINNABAR_LIGHT
        with art.placed(x, y, 1, middle + 90):
            art.line("M-16 4Q-16-6-6-6Q-4-14 4-12Q12-12 12-4Q18-3 16 4", colour, 3, stroke_opacity=0.8)
    gilded(art, circle_path(c, c, 80), 3)
    art.circle(c, c, 66, CINNABAR, **outline(GOLD_DARK, 2))
    return art


def _pointer():
    """A gilded arrow that points up from the hub, with a plain disc under the start button."""
    art = Drawing(200, 260)
    soft_shadow(art, 100, 184, 74, 70, 0.35)
    gilded(art, "M100 50 124 106H76Z", 3)
    art.path("M100 64 112 100H88Z", CINNABAR, **outline(GOLD_DARK, 1.2))
    gilded(art, circle_path(100, 170, 78), 3)
    art.circle(100, 170, 64, art.radial(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP, centre=(0.4, 0.35),
                                        radius=0.7), **outline(GOLD_DARK, 2))
    art.line("M58 140Q72 118 100 114", IVORY, 4, stroke_opacity=0.6)
    return art


def _hub():
    """The face of the start button on the pointer's hub."""
    art = Drawing(128)
    gilded(art, circle_path(64, 64, 62), 2.5)
    art.circle(64, 64, 52, art.radial(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP, centre=(0.4, 0.35),
                                      radius=0.7), **outline(GOLD_DARK, 2))
    art.line("M30 44Q42 24 64 22", IVORY, 4, stroke_opacity=0.55)
    return art


def _box(art, opened, lid, body, ribbon):
    soft_shadow(art, 64, 114, 52, 10, 0.35)
    art.path(rounded_path(20, 58, 88, 54, 6), body, **outline(darker(body, 0.45), 2))
    art.rect(56, 58, 16, 54, ribbon, **outline(GOLD_DARK, 1.2))
    art.line("M26 66V104", lighter(body, 0.35), 3, stroke_opacity=0.7)
    if opened:
        # The light from inside, and the lid thrown back.
        art.path("M24 58 8 10H120L104 58Z", art.linear((0, GOLD_LIGHT, 0), (1, GOLD_LIGHT, 0.85)))
        for x, y, r in ((40, 28, 7), (86, 18, 9), (64, 40, 6)):
            sparkle(art, x, y, r)
        with art.placed(64, 40, 1, -28):
            art.path(rounded_path(-50, -30, 100, 20, 5), lid, **outline(darker(lid, 0.45), 2))
            art.rect(-8, -30, 16, 20, ribbon, **outline(GOLD_DARK, 1.2))
    else:
        art.path(rounded_path(14, 40, 100, 22, 5), lid, **outline(darker(lid, 0.45), 2))
        art.rect(56, 40, 16, 22, ribbon, **outline(GOLD_DARK, 1.2))
        # A bow on the lid.
        gilded(art, "M64 40C48 20 34 28 40 38S58 42 64 40Z", 1.6)
        gilded(art, "M64 40C80 20 94 28 88 38S70 42 64 40Z", 1.6)
        art.circle(64, 39, 6, GOLD_DEEP, **outline(GOLD_DARK, 1.4))


def _box_closed():
    art = Drawing(128)
    _box(art, False, CINNABAR, CINNABAR_DEEP, gilding(art))
    return art


def _box_open():
    art = Drawing(128)
    _box(art, True, CINNABAR, CINNABAR_DEEP, gilding(art))
    return art


def _chest_closed():
    art = Drawing(128)
    _box(art, False, JADE_LIGHT, JADE, gilding(art))
    return art


def _chest_open():
    art = Drawing(128)
    _box(art, True, JADE_LIGHT, JADE, gilding(art))
    return art


def _bar():
    """The fill of a progress bar, cut off at its share by the screen."""
    art = Drawing(480, 32)
    art.path(rounded_path(0, 0, 480, 32, 16), art.linear(GOLD_LIGHT, GOLD, GOLD_DEEP),
             **outline(GOLD_DARK, 1.5))
    art.line("M14 9H466", IVORY, 3, stroke_opacity=0.6)
    return art


def _sun():
    art = Drawing(96)
    for ray in range(12):
        art.path(polygon([polar(48, 48, 44, ray * 30), polar(48, 48, 30, ray * 30 - 9),
                          polar(48, 48, 30, ray * 30 + 9)]), GOLD, **outline(GOLD_DEEP, 1))
    art.circle(48, 48, 28, art.radial(GOLD_LIGHT, GOLD, GOLD_DEEP, centre=(0.4, 0.35), radius=0.7),
               **outline(GOLD_DARK, 2))
    return art


def _moon():
    art = Drawing(96)
    art.path("M58 10A38 38 0 1 0 86 62 30 30 0 1 1 58 10Z", art.linear(GOLD_LIGHT, GOLD),
             **outline(GOLD_DEEP, 2))
    for x, y, r in ((70, 24, 5), (80, 40, 3.5)):
        art.path(polygon(star_points(x, y, r, r * 0.4)), IVORY)
    art.line("M30 72Q40 80 52 78", INDIGO, 3, stroke_opacity=0.4)
    return art


PICTURES = {
    "wheel": _wheel,
    "pointer": _pointer,
    "hub": _hub,
    "box_closed": _box_closed,
    "box_open": _box_open,
    "chest_closed": _chest_closed,
    "chest_open": _chest_open,
    "bar": _bar,
    "sun": _sun,
    "moon": _moon,
}


def pictures():
    for name, draw in PICTURES.items():
        yield f"Rewards/{name}", draw()
