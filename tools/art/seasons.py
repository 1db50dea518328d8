"""The season's own pictures: its gold digits, the ticket, its badge and banner, and the arrows of a tier
won or lost."""

from lettering import character, text, text_width
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, INK_SOFT, IVORY,
                     JADE, JADE_DEEP, JADE_LIGHT, PAPER, PAPER_DEEP, darker, lighter)
from shapes import gilded, gilding, rounded_path, sparkle, star_points
from svg import Drawing, outline, polygon


def _digit(number):
    """A tall gold numeral with a dark edge, 70 by 100."""
    art = Drawing(70, 100)
    glyph = character(str(number), 96, 35, 52)
    art.path(glyph, GOLD_DARK, **outline(GOLD_DARK, 7))
    art.path(glyph, gilding(art), **outline(GOLD_DARK, 1.5))
    return art


def _ticket():
    """A cinnabar ticket with a torn stub and a gold star."""
    art = Drawing(140, 100)
    body = "M10 14H130V38A12 12 0 0 0 130 62V86H10V62A12 12 0 0 0 10 38Z"
    art.path(body, art.linear(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP), **outline(darker(CINNABAR_DEEP, 0.4), 3))
    art.line("M96 20V80", IVORY, 2.5, **{"stroke-dasharray": "6 6"})
    art.path(polygon(star_points(52, 51, 24, 11)), gilding(art), **outline(GOLD_DARK, 2))
    art.rect(104, 34, 18, 32, GOLD_LIGHT, rx=4)
    return art


def _badge():
    """A round shield with crossed swords of the seasons' battle."""
    art = Drawing(120)
    art.path(polygon(star_points(60, 60, 58, 46, 12)), gilding(art), **outline(GOLD_DARK, 2))
    art.circle(60, 60, 40, art.radial(lighter(CINNABAR, 0.25), CINNABAR, CINNABAR_DEEP, centre=(0.4, 0.3)),
               **outline(GOLD_DARK, 2))
    art.path(character("季", 46, 60, 60), IVORY, **outline(IVORY, 0.8))
    sparkle(art, 26, 26, 7)
    return art


def _banner():
    """A hanging banner with tassels and the sun of a new beginning."""
    art = Drawing(320, 160)
    art.circle(160, 74, 56, art.radial(GOLD_LIGHT, GOLD), opacity="0.55")
    cloth = "M34 30H286L270 78 286 126H34L50 78Z"
    art.path(cloth, art.linear(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP), **outline(darker(CINNABAR_DEEP, 0.4), 3))
    art.rect(24, 22, 272, 12, gilding(art), rx=6, **outline(GOLD_DARK, 1.5))
    for x in (70, 250):
        art.line(f"M{x} 126V146", GOLD_DARK, 3)
        art.path(f"M{x - 7} 144H{x + 7}L{x + 4} 158H{x - 4}Z", gilding(art))
    for x in (110, 160, 210):
        art.path(polygon(star_points(x, 78, 20, 9)), gilding(art), **outline(GOLD_DARK, 1.5))
    return art


def _arrow(up):
    """A broad arrow on a disc: gold on jade going up, grey on ink going down."""
    art = Drawing(140)
    disc, deep = (JADE_LIGHT, JADE_DEEP) if up else ("#B8AFA0", INK_SOFT)
    art.circle(70, 70, 64, art.radial(lighter(disc, 0.3), disc, deep, centre=(0.4, 0.3)), **outline(deep, 3))
    shape = "M70 22 112 66H88V112H52V66H28Z" if up else "M70 118 112 74H88V28H52V74H28Z"
    if up:
        art.path(shape, gilding(art), **outline(GOLD_DARK, 3))
        sparkle(art, 30, 32, 8)
    else:
        art.path(shape, art.linear(PAPER, PAPER_DEEP), **outline(darker(INK_SOFT, 0.3), 3))
    return art


def pictures():
    for number in range(10):
        yield f"Season/digit_{number}", _digit(number)
    yield "Season/ticket", _ticket()
    yield "Season/badge", _badge()
    yield "Season/banner", _banner()
    yield "Season/up", _arrow(True)
    yield "Season/down", _arrow(False)
