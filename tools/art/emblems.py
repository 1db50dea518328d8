"""The picture set: each piece carries a small ink drawing of what it stands for instead of a character.

Drawings fit in a circle of 28 units around the origin. `ink` paints them; `ground`, the colour of the
bare wood, cuts the details back into them.
"""

from pieces import BOXWOOD, IVORY, draw_from_above, preview, set_sprites
from shapes import circle_path, leaf, rounded_path, tapered
from svg import Drawing, outline, polar


def _helmet(art, ink, ground):
    art.path(tapered([(0, -20), (-1, -25), (2, -29), (8, -30)], 4.5, 1.5), ink)
    art.circle(0, -20, 3.6, ink)
    art.path("M-18 4C-18-10-10-18 0-18C10-18 18-10 18 4Z", ink)
    art.path("M-25 4H25Q25 11 18 11H-18Q-25 11-25 4Z", ink)
    for side in art.both_sides():
        art.path("M-19 11-23 24-10 21-8 11Z", ink)
    art.line("M-14-4Q0-8 14-4M0-15V-6", ground, 2)
    art.line("M-6 15H6", ink, 3)


def _scroll(art, ink, ground):
    art.rect(-16, -14, 32, 28, "none", **outline(ink, 2.6))
    art.line("M-10-7H10M-10 0H6M-10 7H9", ink, 2.2)
    for y in (-18, 18):
        art.path(rounded_path(-22, y - 4, 44, 8, 4), ink)
        art.line(f"M-18 {y - 1}H18", ground, 1.2)
        for x in (-25, 25):
            art.circle(x, y, 3, ink)


def _elephant(art, ink, ground):
    art.ellipse(6, 0, 18, 12.5, ink)
    art.path(rounded_path(-7, 4, 8, 17, 2.5), ink)
    art.path(rounded_path(13, 4, 8, 17, 2.5), ink)
    art.circle(-12, -7, 10.5, ink)
    art.path(tapered([(-19, -5), (-24, 3), (-24, 13), (-21, 19), (-16, 18)], 7.5, 3.5), ink)
    art.line("M23-5Q28-1 26 6", ink, 2.2)
    art.line("M-7-15Q2-12-1-1Q-5 4-10 0", ground, 1.8)
    art.line("M-18 2Q-14 7-9 5", ground, 2)
    art.circle(-15, -10, 1.7, ground)
    art.line("M-7 20H1M13 20H21", ground, 1.2)


def _horse(art, ink, ground):
    head = (
        "M14 25H-10L-6 13Q-9 7-15 6L-22-1Q-25-6-20-9L-9-15-7-24-1-16Q10-21 16-12"
        "Q22-3 19 10Z"
    )
    art.path(head, ink)
    art.line("M-3-13Q7-14 12-6M0-8Q8-9 13 0M3-2Q10-3 14 6", ground, 1.8)
    art.circle(-11, -7, 1.9, ground)
    art.circle(-19, -3, 1.2, ground)
    art.line("M-12 4Q-8 6-5 4", ground, 1.5)
    art.line("M-14 21H18", ink, 3)


def _wheel(art, ink, ground):
    art.ring(0, 0, 21, ink, 5)
    art.ring(0, 0, 25.5, ink, 1.6)
    spokes = "".join(
        f"M{polar(0, 0, 5, degrees)[0]:.1f} {polar(0, 0, 5, degrees)[1]:.1f}"
        f"L{polar(0, 0, 19, degrees)[0]:.1f} {polar(0, 0, 19, degrees)[1]:.1f}"
        for degrees in range(0, 360, 30)
    )
    art.line(spokes, ink, 2.4)
    art.circle(0, 0, 6.5, ink)
    art.circle(0, 0, 2.2, ground)
    for degrees in range(15, 360, 60):
        art.circle(*polar(0, 0, 21, degrees), 1.2, ground)


def _cannon(art, ink, ground):
    art.path("M-23 5 13-15Q19-18 21-13L23-9Q25-4 20-2L-18 13Q-24 14-25 9Z", ink)
    art.line("M-11-2-5 11M5-8 11 5", ground, 1.6)
    art.circle(22, -11, 3, ink)
    art.line("M-24 19H12", ink, 3)
    art.circle(-2, 12, 10, ground)
    art.ring(-2, 12, 8.5, ink, 3.2)
    art.line("M-2 6V18M-8 12H4M-6 8 2 16M2 8-6 16", ink, 1.6)
    art.circle(-2, 12, 2.5, ink)
    for x in (17, 24):
        art.circle(x, 15, 3.6, ink)


def _spear(art, ink, ground):
    art.path(tapered([(-21, 25), (-4, 4), (11, -13)], 4.4, 4), ink)
    art.path(leaf(9, -11, 22, -48, 0.2), ink)
    art.line("M11-13 22-25", ground, 1.4)
    art.path("M8-10 14-4 11-1 5-7Z", ink)
    for degrees, length in ((95, 14), (115, 15), (135, 13)):
        art.path(tapered([(9, -5), polar(9, -5, length, degrees)], 3.4, 0.8), ink)
    art.line("M-23 20-15 27", ink, 2.6)


DRAWINGS = dict(zip("kabnrcp", (_helmet, _scroll, _elephant, _horse, _wheel, _cannon, _spear)))


def emblem_mark(side, kind):
    def carve(art, colour, edge):
        DRAWINGS[kind](art, colour, colour if colour == IVORY else BOXWOOD)

    return carve


def pictures():
    yield from set_sprites("Piece302", mark=emblem_mark)
    yield "PieceSkinView/i_piece302", preview(mark=emblem_mark)
