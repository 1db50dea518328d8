"""Icons of what a player can own or buy, and the frames they are shown in; all 128 by 128."""

import icons
from lettering import character, text, text_width
from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DARK, GOLD_DEEP,
                     GOLD_LIGHT, INDIGO, IVORY, JADE, JADE_DEEP, JADE_LIGHT, PAPER_DEEP,
                     PLUM, WOOD, WOOD_DARK, WOOD_LIGHT, darker, lighter)
from shapes import circle_path, crown, gilded, gilding, leaf, rounded_path, soft_shadow, sparkle
from svg import Drawing, outline, polar

UNDO_ARROW = "M17 9 8 18 17 27M8 18H29a11 11 0 0 1 0 22H17"
PENCIL = "M8 40 10 30 32 8Q34 6 36 8L40 12Q42 14 40 16L18 38ZM28 12 36 20M27 41H41"
CYCLE = "M8 21A16 16 0 0 1 38 16M39 7V17H29M40 27A16 16 0 0 1 10 32M9 41V31H19"


def _draw_coin(art, x, y, radius, turn=0):
    """A cash coin with a square hole."""
    with art.placed(x, y, radius / 50, turn):
        art.circle(0, 5, 50, GOLD_DEEP, **outline(GOLD_DARK, 3))
        gilded(art, circle_path(0, 0, 50), 3)
        art.circle(0, 0, 41, art.linear("#D69F3A", "#F4CF72"), **outline(GOLD_DEEP, 2))
        art.rect(-13, -13, 26, 26, GOLD_LIGHT, rx=3, **outline(GOLD_DEEP, 1.6))
        art.rect(-8.5, -8.5, 17, 17, GOLD_DARK, rx=1.5)
        for letter, degrees in zip("象棋通寶", (-90, 90, 0, 180)):
            mark = character(letter, 22, *polar(0, 0, 27, degrees))
            art.path(mark, GOLD_DARK, **outline(GOLD_DARK, 0.6))
        art.line("M-42-17A45.5 45.5 0 0 1-14-43", IVORY, 3)


def _draw_stack(art, x, foot, count):
    for level in range(count):
        with art.placed(x + (0, 1.5, -1)[level % 3], foot - 8 * level):
            wall = art.linear(GOLD, GOLD_LIGHT, GOLD_DEEP, GOLD_DEEP, end=(1, 0))
            art.path("M-23-8V0a23 10 0 0 0 46 0V-8Z", wall, **outline(GOLD_DARK, 1.6))
            art.ellipse(0, -8, 23, 10, gilding(art), **outline(GOLD_DARK, 1.6))
            if level == count - 1:
                art.ellipse(0, -8, 17.5, 7, "none", **outline(GOLD_DEEP, 1.2))
                art.path("M-7-8 0-11 7-8 0-5Z", GOLD_DARK)


def _draw_ingot(art, x, y, scale):
    with art.placed(x, y, scale):
        art.ellipse(0, -8, 34, 9, GOLD_DEEP, **outline(GOLD_DARK, 2))
        gilded(art, circle_path(0, -9, 16))
        gilded(art, "M-38-15Q-20 0 0 0T38-15Q36 20 0 20T-38-15Z")
        art.line("M-29-2Q-22 4-12 5M-10-15Q-8-20-3-21", IVORY, 2.4)


def _coin(art):
    _draw_coin(art, 64, 61, 55)


def _coins_small(art):
    soft_shadow(art, 64, 106, 56, 13, 0.3)
    with art.placed(44, 91, 1.25):
        _draw_stack(art, 0, 0, 5)
    _draw_coin(art, 84, 78, 32, 10)
    sparkle(art, 92, 28, 10, GOLD)


def _coins_medium(art):
    soft_shadow(art, 64, 111, 62, 13, 0.3)
    silk = art.radial(CINNABAR_LIGHT, CINNABAR, CINNABAR_DEEP, centre=(0.38, 0.35), radius=0.7)
    seam = outline(darker(CINNABAR_DEEP, 0.4), 2)
    art.path("M46 38 34 15Q44 9 51 16Q58 6 67 15Q76 9 84 16L72 38Z", silk, **seam)
    art.path("M46 36C8 58 4 112 58 112S110 58 72 36Z", silk, **seam)
    gilded(art, rounded_path(42, 33, 34, 7, 3), 1.5)
    art.line("M73 38Q88 40 91 54M73 38Q80 46 79 56", GOLD, 3)
    art.ring(54, 75, 20, GOLD, 2)
    art.path(character("福", 28, 54, 75), GOLD_LIGHT)
    _draw_stack(art, 99, 107, 4)
    _draw_coin(art, 23, 101, 16, -12)


def _coins_large(art):
    soft_shadow(art, 64, 113, 63, 12, 0.3)
    edge = outline(WOOD_DARK, 2)
    art.path("M20 62 16 26Q16 14 30 14H98Q112 14 112 26L108 62Z", CINNABAR, **edge)
    art.path("M27 62 24 27Q24 22 31 22H97Q104 22 104 27L101 62Z", darker(CINNABAR_DEEP, 0.35),
             **outline(GOLD, 2))
    for x, y, turn in ((47, 47, -15), (82, 46, 20), (32, 62, 8), (96, 61, -20)):
        _draw_coin(art, x, y, 15, turn)
    _draw_ingot(art, 64, 54, 0.8)
    art.rect(15, 68, 98, 45, art.linear(CINNABAR_LIGHT, CINNABAR_DEEP), rx=5, **edge)
    for _ in art.both_sides(64):
        gilded(art, "M15 95Q30 97 33 113H20Q15 113 15 108Z", 1.5)
    gilded(art, rounded_path(12, 66, 104, 9, 3), 1.6)
    gilded(art, circle_path(64, 86, 12), 1.6)
    art.path(circle_path(64, 84, 3.4) + "M62.5 85 61.5 93H66.5L65.5 85Z", GOLD_DARK)
    for x, y, radius in ((10, 47, 8), (118, 44, 7), (66, 29, 6)):
        sparkle(art, x, y, radius, GOLD)


def _draw_cane(art, x, y, scale, turn):
    """A cut length of bamboo, 100 units tall around (x, y)."""
    skin = art.linear((0, "#5E9E4C"), (0.3, "#B4DA7E"), (1, "#3B7C45"), end=(1, 0))
    edge = outline(JADE_DEEP, 2)
    with art.placed(x, y, scale, turn):
        for top in (16, -16, -48):
            art.path(f"M-13 {top}q3 16 0 32q13 7 26 0q-3-16 0-32Z", skin, **edge)
        for joint in (-16, 16):
            art.line(f"M-13 {joint}q13 7 26 0", JADE_DEEP, 6.5)
            art.line(f"M-13 {joint}q13 7 26 0", "#DDEBA8", 3)
        art.ellipse(0, -48, 13, 5, "#EEF0BE", **edge)
        art.ellipse(0, -48, 8, 2.6, "#7C9A4E")


def _draw_leaves(art, x, y, length, headings):
    for heading in headings:
        art.path(leaf(x, y, length, heading, 0.15), art.linear("#8CC566", JADE),
                 **outline(JADE_DEEP, 1.6))


def _bamboo(art):
    _draw_leaves(art, 72, 58, 50, (-28, 12, 50))
    _draw_leaves(art, 42, 76, 40, (-125, -165))
    _draw_cane(art, 58, 64, 1.08, 16)


def _bamboo_bundle(art):
    soft_shadow(art, 64, 115, 52, 10, 0.3)
    for _ in art.both_sides(64):
        _draw_leaves(art, 92, 54, 35, (-45, -5, 35))
        _draw_cane(art, 85, 67, 0.9, 6)
    _draw_cane(art, 64, 63, 1.03, 0)
    ribbon = art.linear(CINNABAR_LIGHT, CINNABAR)
    seam = outline(CINNABAR_DEEP, 1.8)
    art.path("M30 66Q64 76 98 66L97 78Q64 88 31 78Z", ribbon, **seam)
    for _ in art.both_sides(64):
        art.path("M64 78 84 100 75 100 73 107Z", ribbon, **seam)
        art.path("M64 77C84 52 95 88 64 77Z", ribbon, **seam)
    gilded(art, circle_path(64, 77, 6), 1.6)


def _draw_card(art, colour, glyph):
    with art.placed(60, 65, turn=-13):
        art.rect(-38, -50, 76, 100, darker(colour, 0.25), rx=9, **outline(darker(colour, 0.6), 2))
    with art.placed(67, 64, turn=6):
        face = art.linear(lighter(colour, 0.22), colour, darker(colour, 0.2))
        art.rect(-40, -53, 80, 106, face, rx=9, **outline(darker(colour, 0.6), 2))
        art.rect(-34, -47, 68, 94, "none", rx=5, **outline(GOLD_LIGHT, 1.6))
        for y in (-38, 38):
            sparkle(art, 0, y, 6, GOLD_LIGHT)
        art.circle(0, 0, 28, art.linear(IVORY, PAPER_DEEP), **outline(GOLD, 2.5))
        with art.placed(-20.4, -20.4, 0.85):
            art.line(glyph, darker(colour, 0.2), 4.8)


def _season(art):
    """A jade tally on a tasselled cord."""
    art.line("M64 24C46 2 82 2 64 24", CINNABAR, 3.5)
    art.path("M59 100H69L75 124Q64 127 53 124Z", art.linear(CINNABAR_LIGHT, CINNABAR_DEEP))
    art.line("M61 108 59 123M67 108 69 123", CINNABAR_DEEP, 1.2)
    gilded(art, "M64 17Q74 27 90 26Q90 35 99 37V84Q90 86 90 95Q74 94 64 105Q54 94 38 95"
                "Q38 86 29 84V37Q38 35 38 26Q54 27 64 17Z")
    stone = art.linear(JADE_LIGHT, JADE, JADE_DEEP)
    art.rect(38, 34, 52, 54, stone, rx=12, **outline(GOLD_DARK, 1.6))
    art.path(character("季", 44, 64, 61), IVORY, **outline(IVORY, 0.8))
    sparkle(art, 109, 25, 9, GOLD)
    sparkle(art, 17, 94, 7, GOLD)


def _vip(art):
    with art.placed(64, 52, 1.02):
        crown(art)
    art.path("M10 85H118L111 101 118 117H10L17 101Z", art.linear(CINNABAR_LIGHT, CINNABAR_DEEP),
             **outline(GOLD_DARK, 2))
    word = text("VIP", 34, 64 - text_width("VIP", 34) / 2, 113)
    art.path(word, GOLD_LIGHT, **outline(GOLD_LIGHT, 1.6))


def _frame_common(art):
    art.rect(3, 3, 122, 122, art.radial(IVORY, PAPER_DEEP, radius=0.75), rx=16, **outline(WOOD, 4))
    art.rect(9, 9, 110, 110, "none", rx=11, **outline(WOOD_LIGHT, 1.4))


def _frame_rare(art):
    art.rect(4, 4, 120, 120, art.radial(IVORY, GOLD_LIGHT, "#EDB55E", radius=0.75), rx=15,
             **outline(GOLD_DARK, 7))
    art.rect(4, 4, 120, 120, "none", rx=15, **outline(gilding(art), 4))
    for turn in range(0, 360, 90):
        with art.placed(64, 64, turn=turn):
            art.line("M-53-30V-44H-38V-53H-44V-38H-53M-38-53H-26", CINNABAR, 1.8)


ITEMS = {
    "coin": _coin,
    "coins_small": _coins_small,
    "coins_medium": _coins_medium,
    "coins_large": _coins_large,
    "bamboo": _bamboo,
    "bamboo_bundle": _bamboo_bundle,
    "undo_card": lambda art: _draw_card(art, CINNABAR, UNDO_ARROW),
    "hint_card": lambda art: _draw_card(art, JADE, icons.STROKES["hint"]),
    "rename_card": lambda art: _draw_card(art, INDIGO, PENCIL),
    "reset_card": lambda art: _draw_card(art, PLUM, CYCLE),
    "season": _season,
    "vip": _vip,
    "frame_common": _frame_common,
    "frame_rare": _frame_rare,
}


def pictures():
    for name, draw in ITEMS.items():
        art = Drawing(128)
        draw(art)
        yield f"ItemIcon/{name}", art
