"""Sixteen round portraits: a blank one, twelve people and three animals."""

from palette import (CINNABAR, CINNABAR_DEEP, CINNABAR_LIGHT, GOLD, GOLD_DEEP, GOLD_LIGHT, INDIGO,
                     INK, IVORY, JADE, JADE_LIGHT, PAPER, PLUM, SKIN, WHITE, WOOD,
                     WOOD_DARK, darker, lighter)
from portrait import (BLUSH, EDGE, HAIR, SHOULDERS, SILVER, ball, blossom, brows, cheeks,
                      closed_eyes, eyes, head, laugh, lips, mirrored_line, mirrored_shape,
                      moustache, nose, parted_hair, robe, shape, smile, smiling_eyes)
from shapes import leaf
from svg import Drawing, outline, polar

STERN_BROWS = "M6 60.5Q12 58 19 55"


def _nobody(art):
    tone = "#AD9672"
    art.circle(0, 54, 23, tone)
    art.path("M-41 110C-32 72 32 72 41 110A62 62 0 0 1-41 110Z", tone)


def _scholar(art):
    mirrored_shape(art, "M20 38Q42 48 44 84L36 80Q35 56 20 48Z", INDIGO)
    robe(art, "#E9EEF0", INDIGO)
    head(art)
    parted_hair(art)
    shape(art, "M-24 42-20 19Q0 10 20 19L24 42Z", INDIGO)
    art.line("M-10 18-12 36M10 18 12 36", darker(INDIGO, 0.4), 1.2)
    shape(art, "M-28 47-26 37Q0 30 26 37L28 47Q0 40-28 47Z", darker(INDIGO, 0.3))
    art.rect(-5, 34, 10, 9, JADE_LIGHT, rx=2.5, **EDGE)
    for feature in (cheeks, eyes, brows, nose, smile):
        feature(art)


def _general(art):
    steel, skin = "#7C8794", "#EDBB8E"
    shape(art, "M-29 50-39 88Q0 100 39 88L29 50Z", CINNABAR_DEEP)
    shape(art, SHOULDERS, steel)
    mirrored_shape(art, "M19 93Q36 96 43 108.5Q39 113 32 117Q20 110 19 93Z", GOLD)
    shape(art, "M-19 91H19Q14 104 0 106Q-14 104-19 91Z", CINNABAR)
    ball(art, 0, 116, 8, GOLD)
    head(art, skin)
    shape(art, "M-26 72Q-19 85-10 81H10Q19 85 26 72Q27 94 0 103Q-27 94-26 72Z", HAIR)
    art.ellipse(0, 82, 7, 4, skin)
    moustache(art)
    art.line("M-3 82.5H3", CINNABAR_DEEP, 1.6)
    shape(art, "M-2 22Q-8 6 7 7Q22 8 25 23Q14 15 3 22Z", CINNABAR_LIGHT)
    shape(art, "M-30 52C-30 12 30 12 30 52Z", steel)
    shape(art, "M-31 54V45Q-12 40 0 45Q12 40 31 45V54Q12 47 0 54Q-12 47-31 54Z", GOLD)
    mirrored_shape(art, "M27 62Q25 44 42 34Q42 52 33 63Z", GOLD)
    shape(art, "M0 19 7 38 0 48-7 38Z", GOLD)
    art.circle(0, 38, 2.8, CINNABAR)
    eyes(art)
    brows(art, STERN_BROWS, 3.4)
    nose(art, skin)


def _lady(art):
    shape(art, "M-28 52Q-38 80-27 98H27Q38 80 28 52Z", HAIR)
    robe(art, "#E58F93")
    art.line("M-30 21 33 33", GOLD_DEEP, 2.6)
    shape(art, "M-15 36C-28 6 28 6 15 36Z", HAIR)
    head(art)
    parted_hair(art)
    art.line("M34 33V52M39 34V46", GOLD_DEEP, 1.2)
    for x, y in ((34, 33), (34, 53), (39, 47), (28, 77), (-28, 77)):
        art.circle(x, y, 2.6, JADE, **outline(IVORY, 0.8))
    blossom(art, -22, 37, 1.25, "#F7B5B8", GOLD)
    blossom(art, -11, 30, 0.7, IVORY, CINNABAR)
    blossom(art, 0, 53, 0.35, CINNABAR, CINNABAR)
    cheeks(art, 0.75)
    eyes(art, lashes=True)
    brows(art, width=1.2)
    nose(art)
    lips(art)


def _monk(art):
    art.circle(0, 58, 41, GOLD_LIGHT, fill_opacity=0.5)
    robe(art, "#E0912F", "#F3C878")
    for degrees in range(20, 161, 20):
        ball(art, *polar(0, 87, 25, degrees), 4.3, WOOD)
    mirrored_shape(art, "M25 62Q35 58 33 72Q33 85 27 83Q24 80 25 62Z", SKIN)
    shape(art, "M-28 60C-30 19 30 19 28 60C29 82 15 92 0 92C-15 92-29 82-28 60Z", SKIN)
    art.line("M-20 43Q-17 37-12 35", IVORY, 2.6)
    for x in (-5, 0, 5):
        for y in (39, 45):
            art.circle(x, y, 1.2, "#BE8459")
    for feature in (cheeks, closed_eyes, brows, nose, smile):
        feature(art)


def _old_master(art):
    robe(art, "#7D8F99")
    art.line("M-19 22 20 19", WOOD, 3)
    ball(art, 0, 22, 10, SILVER)
    head(art)
    shape(art, "M-27 66C-37 21 37 21 27 66Q24 40 0 40T-27 66Z", SILVER)
    art.rect(-7, 27, 14, 6, JADE, rx=2, **EDGE)
    art.line("M-8 47Q0 45 8 47M-5 51.5Q0 50 5 51.5", darker(SKIN, 0.25), 1.1)
    cheeks(art)
    smiling_eyes(art)
    shape(art, "M-19 81Q0 86 19 81Q21 104 2 120Q3 113-3 112Q-20 100-19 81Z", SILVER)
    art.line("M-7 95Q-6 103-2 107M7 95Q7 102 4 108", darker(SILVER, 0.25), 1.1)
    art.ellipse(0, 83, 4, 3, CINNABAR_DEEP)
    mirrored_shape(art, "M0 77Q16 72 22 94Q13 83 0 81Z", SILVER)
    mirrored_shape(art, "M5 58Q22 48 29 73Q19 59 6 61.5Z", SILVER)
    nose(art)


def _child(art):
    robe(art, CINNABAR, GOLD)
    for _ in art.both_sides():
        ball(art, 25, 33, 11, HAIR)
        shape(art, "M29 43Q40 44 43 56L37 55Q36 49 29 46Z", CINNABAR_LIGHT)
        art.line("M15 33Q20 43 30 44", CINNABAR_LIGHT, 4)
    head(art)
    shape(art, "M-27 64C-35 24 35 24 27 64Q23 50 13 46Q12 55 0 56Q-12 55-13 46Q-23 50-27 64Z", HAIR)
    cheeks(art, 0.95)
    eyes(art)
    laugh(art)


def _swordswoman(art):
    with art.placed(-34, 80, turn=-24):
        art.rect(-3, -26, 6, 50, WOOD_DARK, **EDGE)
        art.line("M-2-20 2-17M-2-14 2-11M-2-8 2-5", GOLD, 1.2)
        art.rect(-8, -1, 16, 5, GOLD, rx=2, **EDGE)
        ball(art, 0, -27, 4, GOLD)
    shape(art, "M2 30C0 6 40 10 42 46Q43 68 51 78Q30 76 29 48Z", HAIR)
    robe(art, "#39404F", CINNABAR)
    head(art)
    shape(art, "M-27 72C-42 20 38 19 27 68Q23 52 12 44Q2 56-20 56Q-25 60-27 72Z", HAIR)
    art.line("M5 27Q13 27 19 32", CINNABAR_LIGHT, 4.5)
    art.path(leaf(17, 29, 25, -12) + leaf(17, 31, 24, 24), CINNABAR_LIGHT)
    cheeks(art, 0.45)
    eyes(art, lashes=True)
    brows(art, "M6.5 60 18 57", 1.7)
    nose(art)
    art.line("M-4 82Q2 84 6 79.5", CINNABAR, 2)


def _fisherman(art):
    skin, straw = "#E9B587", "#E2BC6E"
    shape(art, SHOULDERS, "#A67C43")
    mirrored_line(art, "M8 100 11 114M16 98 22 112M24 99 32 111M3 111V122M17 113 19 120",
                  WOOD_DARK, 1.1)
    head(art, skin)
    art.line("M-25 56Q-24 90 0 96Q24 90 25 56", WOOD, 1.2)
    shape(art, "M-6 89Q0 91 6 89Q5 99 0 104Q-5 99-6 89Z", "#B9B5AC")
    shape(art, "M-52 50Q-22 36 0 14Q22 36 52 50Q0 63-52 50Z", straw)
    mirrored_line(art, "M0 16 10 55M0 16Q14 38 30 53", GOLD_DEEP, 1)
    art.line("M-18 31Q0 36 18 31M-34 41.5Q0 50 34 41.5", GOLD_DEEP, 1)
    for feature in (cheeks, smiling_eyes, laugh):
        feature(art)
    moustache(art, "#77716A")
    nose(art, skin)


def _emperor(art):
    robe(art, "#EDB92F", CINNABAR)
    mirrored_line(art, "M26 111C20 103 32 99 33 106Q33 110 29 108", CINNABAR, 1.5)
    head(art)
    parted_hair(art)
    shape(art, "M-20 44-17 24H17L20 44Q0 39-20 44Z", HAIR)
    shape(art, "M-23 48-21 40Q0 35 21 40L23 48Q0 43-23 48Z", GOLD)
    shape(art, "M-36 26-28 16H28L36 26Z", HAIR)
    art.rect(-37, 25, 74, 4, GOLD, rx=1.5, **EDGE)
    for x in (-34, -25, -15, -5, 5, 15, 25, 34):
        for bead in range(5 if abs(x) > 30 else 2):
            art.circle(x, 32 + 4.4 * bead, 2, (IVORY, JADE_LIGHT)[bead % 2])
    for feature in (cheeks, eyes, brows, nose, smile, moustache):
        feature(art)
    art.path("M-5 87Q0 89 5 87Q5 97 0 104Q-5 97-5 87Z", HAIR)


def _opera_face(art):
    shape(art, SHOULDERS, JADE)
    mirrored_line(art, "M24 97Q26 109 36 112", GOLD, 3)
    shape(art, "M-35 62C-46 8 46 8 35 62Z", INDIGO)
    for index, degrees in enumerate(range(180, 361, 30)):
        ball(art, *polar(0, 54, 38, degrees), 6, IVORY if index % 2 else CINNABAR_LIGHT)
    art.line("M-31 58C-33 20 33 20 31 58", GOLD, 4)
    head(art, "#CB3A26")
    for _ in art.both_sides():
        art.path("M2 66Q4 46 20 45Q27 54 26 66Q22 78 9 75Z", IVORY)
        art.path("M4 61Q9 50 21 49L23 54Q12 55 4 61Z", INK)
        art.path("M4 68Q12 60 26 59Q24 73 11 73Z", INK)
        art.path("M8 68Q13 63.5 20 64.5Q16 71 8 68Z", WHITE)
        art.circle(13.5, 66.8, 2.1, INK)
    art.path("M0 39Q7 47 0 55Q-7 47 0 39Z", GOLD)
    shape(art, "M-25 77Q-12 83 0 77Q12 83 25 77Q26 108 0 121Q-26 108-25 77Z", HAIR)
    mirrored_line(art, "M5 93 3 112M14 88Q14 100 10 108", lighter(HAIR, 0.22), 1)
    art.path("M-7 86Q0 80 7 86Q0 88-7 86Z", CINNABAR_LIGHT, **outline(IVORY, 1))


def _magistrate(art):
    robe(art, PLUM, GOLD_LIGHT)
    mirrored_shape(art, "M20 40Q36 31 48 35Q55 41 48 46Q36 49 20 44Z", HAIR)
    head(art)
    shape(art, "M-17 36C-20 8 20 8 17 36Z", HAIR)
    shape(art, "M-28 54C-31 21 31 21 28 54Q0 45-28 54Z", HAIR)
    art.ellipse(0, 41, 5, 4, JADE_LIGHT, **outline(GOLD, 1.6))
    for feature in (cheeks, eyes, brows, nose, smile):
        feature(art)
    for _ in art.both_sides():
        art.ring(12, 67, 8, GOLD_DEEP, 1.6)
        art.line("M0 65.5 4 66M20 66 26 64", GOLD_DEEP, 1.6)
        art.line("M3 77.5Q11 77 13 89", HAIR, 1.8)


def _grandmother(art):
    grey = "#CFCBC6"
    robe(art, JADE, PAPER)
    art.line("M-21 30 22 18", CINNABAR, 2.6)
    ball(art, 0, 26, 12, grey)
    head(art)
    parted_hair(art, grey)
    shape(art, "M-28 60Q-24 42 0 43Q24 42 28 60Q18 50 0 49Q-18 50-28 60Z", CINNABAR_DEEP)
    ball(art, 0, 46, 3.2, JADE_LIGHT)
    mirrored_line(art, "M19.5 67 22 66M19.5 70 22 71M9 77Q11.5 80 10.5 83",
                  darker(SKIN, 0.3), 1)
    for _ in art.both_sides():
        art.ring(28, 77, 3, GOLD_DEEP, 1.6)
        art.line("M8 59Q12 56.5 16 59", darker(grey, 0.3), 1.8)
    for feature in (cheeks, smiling_eyes, nose, smile):
        feature(art)


def _muzzle(art, colour):
    art.path("M-5 72Q0 70 5 72Q4 77 0 77.5Q-4 77-5 72Z", colour)
    mirrored_line(art, "M0 77V79Q3 84.5 8 80.5", INK, 1.6)


def _panda(art):
    shape(art, SHOULDERS, HAIR)
    art.path("M-17 92H17Q23 110 17 123Q0 128-17 123Q-23 110-17 92Z", SILVER)
    for _ in art.both_sides():
        ball(art, 26, 35, 12, HAIR)
    shape(art, "M-36 66C-36 19 36 19 36 66C37 104-37 104-36 66Z", WHITE)
    for _ in art.both_sides():
        with art.placed(15, 63, turn=-28):
            art.ellipse(0, 0, 8.5, 11.5, HAIR)
        art.circle(13.5, 62, 4, WHITE)
        art.circle(13, 62.3, 2.5, INK)
        art.ellipse(24, 79, 5, 3.2, BLUSH, fill_opacity=0.45)
    _muzzle(art, INK)
    art.line("M18 116 39 82", JADE_LIGHT, 4)
    art.path("".join(leaf(39, 83, 20, turn, 0.16) for turn in (-100, -62, -22)), JADE)
    art.circle(25, 105, 7.5, HAIR, **outline(lighter(HAIR, 0.3), 1))


def _tiger(art):
    fur = "#F09A33"
    shape(art, SHOULDERS, fur)
    art.path("M-15 92H15Q17 112 0 124Q-17 112-15 92Z", IVORY)
    for _ in art.both_sides():
        art.path(leaf(36, 102, 17, 160) + leaf(35, 113, 15, 185), INK)
        ball(art, 26, 35, 11, fur)
        art.circle(26, 35, 5.5, IVORY)
    shape(art, "M-34 62C-34 21 34 21 34 62L39 73 34 75 35 82C22 101-22 101-35 82L-34 75-39 73Z",
          fur)
    for _ in art.both_sides():
        art.path("M0 70Q10 66 17 75Q25 79 32 82Q20 95 0 95Z", IVORY)
        art.path(leaf(34, 59, 14, 172) + leaf(34, 68, 13, 185) + leaf(29, 47, 12, 155), INK)
        art.ellipse(12.5, 65.5, 6.2, 6.6, IVORY)
    art.line("M-8 39H8M-6 45.5H6M-10 52H10M0 39V52", INK, 2.6)
    eyes(art)
    _muzzle(art, CINNABAR)


def _monkey(art):
    fur = "#B47532"
    shape(art, SHOULDERS, GOLD)
    shape(art, "M-22 91H22Q17 104 3 106L12 119 1 116 0 108-9 119-13 113-4 106Q-17 104-22 91Z",
          CINNABAR)
    for _ in art.both_sides():
        ball(art, 34, 66, 10, fur)
        art.circle(35, 66, 5.5, SKIN)
    shape(art, "M-31 64Q-32 34-9 29L-8 21-2 26 5 18 8 28Q32 34 31 64C31 104-31 104-31 64Z", fur)
    art.path("M0 57C8 45 27 52 23 69Q22 73 20 75C24 97-24 97-20 75Q-22 73-23 69C-27 52-8 45 0 57Z",
             SKIN)
    art.path("M0 62C8 50 23 56 19 68Q14 76 0 72Q-14 76-19 68C-23 56-8 50 0 62Z", BLUSH,
             fill_opacity=0.6)
    for colour, width in ((WOOD_DARK, 6), (GOLD_LIGHT, 3.4)):
        mirrored_line(art, "M29 50Q18 45 7 46C0 46 1 37 7 38Q10 39 9 41", colour, width)
    eyes(art)
    nose(art)
    laugh(art)


# In the order of the avatars' numbers, each with the colour behind it.
SITTERS = (
    (_nobody, "#E2D2AE"),
    (_scholar, "#A9CDBE"),
    (_general, "#DDB377"),
    (_lady, "#F2CFC4"),
    (_monk, "#B2573C"),
    (_old_master, "#4F8472"),
    (_child, "#F4D582"),
    (_swordswoman, "#B9C9DC"),
    (_fisherman, "#7FB3C2"),
    (_emperor, "#B8452F"),
    (_opera_face, "#E8C36C"),
    (_panda, "#B9D590"),
    (_tiger, "#4C6A96"),
    (_magistrate, "#CDB9D6"),
    (_grandmother, "#E9AE85"),
    (_monkey, "#7FC0B0"),
)


def _avatar(draw_sitter, ground):
    art = Drawing(128)
    art.circle(64, 64, 63, art.radial(lighter(ground, 0.4), ground, centre=(0.5, 0.42), radius=0.6))
    with art.placed(64, 0):
        draw_sitter(art)
    art.ring(64, 64, 62.2, darker(ground, 0.35), 3.6)
    return art


def pictures():
    for index, sitter in enumerate(SITTERS):
        yield f"Avatars/{index}", _avatar(*sitter)
