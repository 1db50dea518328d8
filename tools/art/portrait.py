"""The parts that avatars are made of.

A portrait is drawn about the vertical x = 0 in a disc from y = 0 to 128. The head spans 27 units
each way, from y = 36 to the chin at 92, with the eyes at 66.
"""

from palette import CINNABAR, CINNABAR_DEEP, INK, IVORY, SKIN, WHITE, darker, lighter, mix
from svg import outline

HAIR = "#2E2623"
SILVER = "#F4F1EA"
BLUSH = "#EE7F66"
EDGE = outline("#3A281C", 1.5)
HEAD = "M-27 62C-27 28 27 28 27 62C28 82 15 92 0 92C-15 92-28 82-27 62Z"
# Qt cannot clip, so the shoulders end on the disc's own edge, under its rim.
SHOULDERS = "M-43 108.5Q-36 96-12 90H12Q36 96 43 108.5A62 62 0 0 1-43 108.5Z"


def shape(art, data, colour):
    """An outlined form, lit from above."""
    art.path(data, art.linear(lighter(colour, 0.12), darker(colour, 0.08)), **EDGE)


def ball(art, x, y, radius, colour):
    art.circle(x, y, radius, colour, **EDGE)


def robe(art, colour, collar=IVORY):
    """Shoulders in a robe whose left lapel crosses over the right."""
    shape(art, SHOULDERS, colour)
    art.path("M-11 88H11V95L0 106-11 95Z", darker(SKIN, 0.12))
    art.path("M-12 89-19 92Q-13 105-2 113L4 106Q-7 100-12 89Z", collar, **EDGE)
    art.path("M12 89 19 92Q12 110-13 124L-21 121Q5 106 12 89Z", collar, **EDGE)


def head(art, skin=SKIN):
    for _ in art.both_sides():
        art.ellipse(27, 68, 4.5, 6, darker(skin, 0.05), **EDGE)
    art.path(HEAD, art.linear(lighter(skin, 0.25), skin), **EDGE)


def cheeks(art, opacity=0.6):
    glow = art.radial((0.3, BLUSH, opacity), (1, BLUSH, 0))
    for _ in art.both_sides():
        art.ellipse(17.5, 75.5, 7.5, 5.5, glow)


def eyes(art, lashes=False):
    for side in (-1, 1):
        art.ellipse(11.5 * side, 67, 3.1, 3.9, INK)
        art.circle(11.5 * side - 1, 65.5, 1.25, WHITE)
    if lashes:
        mirrored_line(art, "M7.5 65Q11 61 17.5 64", INK, 1.6)


def smiling_eyes(art):
    mirrored_line(art, "M7 68Q11.5 62.5 16.5 68", INK, 2.1)


def closed_eyes(art):
    mirrored_line(art, "M7 66.5Q12 71 17.5 66", INK, 1.9)


def brows(art, data="M7 58Q12 55.5 17 58", width=1.8):
    mirrored_line(art, data, HAIR, width)


def nose(art, skin=SKIN):
    art.line("M-2 74Q0 75.8 2 74", mix(skin, CINNABAR_DEEP, 0.5), 1.4)


def smile(art):
    art.line("M-5 80.5Q0 85 5 80.5", CINNABAR_DEEP, 1.8)


def laugh(art):
    art.path("M-6.5 79H6.5Q6 87.5 0 87.5T-6.5 79Z", CINNABAR_DEEP)
    art.path("M-3.8 85.6Q0 82 3.8 85.6Q0 88.5-3.8 85.6Z", BLUSH)


def lips(art):
    art.path("M-4.5 81Q-2 79 0 80.3Q2 79 4.5 81Q0 87-4.5 81Z", CINNABAR)


def parted_hair(art, colour=HAIR):
    shape(art, "M-27 66C-37 22 37 22 27 66Q24 51 12 48Q4 46 0 41Q-4 46-12 48Q-24 51-27 66Z", colour)


def moustache(art, colour=HAIR):
    for _ in art.both_sides():
        art.path("M0 76.5Q9 74 17 84Q7 83 0 79.5Z", colour)


def blossom(art, x, y, scale, colour, heart):
    with art.placed(x, y, scale):
        for turn in range(0, 360, 72):
            art.circle(0, -4.6, 3.6, colour, transform=f"rotate({turn})")
        art.circle(0, 0, 2.4, heart)


def mirrored_line(art, data, colour, width):
    for _ in art.both_sides():
        art.line(data, colour, width)


def mirrored_shape(art, data, colour):
    for _ in art.both_sides():
        shape(art, data, colour)
