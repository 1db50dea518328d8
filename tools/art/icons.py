"""Interface glyphs: white, 48 by 48, one rounded stroke. The game tints them."""

from palette import WHITE
from shapes import circle_path, rounded_path
from svg import Drawing, outline, point, polar, polygon

STROKE = 3.6
RING = circle_path(24, 24, 19)
STAR = "M24 6.5 28.7 19 42.1 19.6 31.6 28 35.2 40.9 24 33.5 12.8 40.9 16.4 28 5.9 19.6 19.3 19Z"


def _arc(x, y, radius, start, end, clockwise):
    """Path data of an arc of the circle around (x, y) from `start` to `end` degrees."""
    sweep = (end - start) % 360 if clockwise else (start - end) % 360
    large, turn = int(sweep > 180), int(clockwise)
    tail = f"A{radius} {radius} 0 {large} {turn} {point(polar(x, y, radius, end))}"
    return f"M{point(polar(x, y, radius, start))}{tail}"


def _gear():
    tooth = ((14.5, -17), (19.5, -10), (19.5, 10), (14.5, 17))
    rim = [polar(24, 24, r, turn + offset) for turn in range(30, 390, 60) for r, offset in tooth]
    return polygon(rim) + circle_path(24, 24, 6)


STROKES = {
    "close": "M12 12 36 36M36 12 12 36",
    "back": "M30 9 15 24 30 39",
    "next": "M18 9 33 24 18 39",
    "check": "M9 25 19.5 35.5 39 14",
    "plus": "M24 9V39M9 24H39",
    "settings": _gear(),
    "music": "M18 36V11L39 7V32M18 19 39 15" + circle_path(13, 36, 5) + circle_path(34, 32, 5),
    "sound": "M6 18H14L24 9V39L14 30H6ZM31 18Q35.5 24 31 30M37 12Q47 24 37 36",
    "voice": rounded_path(18, 5, 12, 23, 6) + "M11 22a13 13 0 0 0 26 0M24 35V43M17 43H31",
    "hint": "M18 34C18 28 11 26 11 18a13 13 0 0 1 26 0C37 26 30 28 30 34ZM19.5 42H28.5",
    "computer": rounded_path(9, 15, 30, 25, 6) + "M24 15V9M3.5 24V31M44.5 24V31M20 33H28",
    "stranger": circle_path(19, 16, 7.5) + "M5 41C5 27 33 27 33 41"
    "M34 11.5C34 5 44 5 44 11.5C44 15 39 15 39 19",
    "language": RING + "M5 24H43M24 5C13 15 13 33 24 43C35 33 35 15 24 5",
    "help": RING + "M18 19C18 11 30 11 30 19C30 23 24 23 24 27.5",
    "feedback": "M11 8H37Q42 8 42 13V29Q42 34 37 34H23L14 42V34H11Q6 34 6 29V13Q6 8 11 8Z"
    "M15 17H33M15 25H27",
    "terms": "M13 5H28L38 15V40Q38 43 35 43H13Q10 43 10 40V8Q10 5 13 5Z"
    "M27 6V16H37M17 26H31M17 34H27",
    "privacy": "M24 5Q31 10 40 10V23Q40 37 24 43Q8 37 8 23V10Q17 10 24 5ZM17 24 22 29 31 19",
    "user": circle_path(24, 15, 8.5) + "M8 42C8 26.5 40 26.5 40 42",
    "lock": rounded_path(9, 21, 30, 22, 4) + "M15 21V14a9 9 0 0 1 18 0V21M24 30V34",
    "card": rounded_path(4, 9, 40, 30, 4) + "M11 32C12 26 22 26 23 32M30 20H37M30 28H37",
    "phone": rounded_path(12, 4, 24, 40, 5) + "M21 37H27",
    "info": RING + "M24 23V34",
    "warning": "M21.5 8Q24 4 26.5 8L43 37Q45 41 40.5 41H7.5Q3 41 5 37ZM24 18V27",
    "offline": "M4 18Q7 15 10 13.5M21 10Q34 9 44 18M11 26Q15 22 20 21M32 22.5Q35 24 37 26"
    "M18 33Q24 28 30 33M8 6 41 41",
    "empty": "M5 27 12 10H36L43 27V37Q43 40 40 40H8Q5 40 5 37ZM5 27H16L19 32H29L32 27H43",
    "spinner": "M24 6A18 18 0 1 1 6 24",
    "battery": rounded_path(3, 13, 37, 22, 4) + "M45 21V27",
    "undo": "M17 10 8 19 17 28M8 19H28.5a10.5 10.5 0 0 1 0 21H19",
    "restart": _arc(24, 26, 15, -150, -90, False) + "M28.5 6.5 24 11 28.5 15.5",
    "menu": "M11 14H37M11 24H37M11 34H37",
    "flag": "M11 43V6M11 9Q17.5 5 24 9T37 9V26Q30.5 22 24 26T11 26",
    "draw": "M24 10V40M15 40H33M8 13H40M8 13 2.5 29M8 13 13.5 29M40 13 34.5 29M40 13 45.5 29"
    "M2.5 29H13.5Q13 35 8 35Q3 35 2.5 29ZM34.5 29H45.5Q45 35 40 35Q35 35 34.5 29Z",
    "chat": "M24 7C35 7 43 13.5 43 22S35 37 24 37C21.5 37 19 36.6 17 36L8 41 10.5 33C6.5 30 5 26 5 22"
    "C5 13.5 13 7 24 7Z",
    "robot": "M10 26a14 14 0 0 1 28 0V36Q38 41 33 41H15Q10 41 10 36ZM24 12V8M5 26V33M43 26V33"
    "M19 33.5Q24 37 29 33.5",
    "people": circle_path(17, 19, 7) + "M3 42C3 29 31 29 31 42" + circle_path(33, 12, 6)
    + "M29 25C38 24 44 28 44 36",
    "trophy": "M14 7H34V18a10 10 0 0 1 -20 0ZM14 11H9.5Q6 11 6 15Q6 21.5 14.5 23M34 11H38.5Q42 11 42 15"
    "Q42 21.5 33.5 23M24 28V35M18 35H30L32 41H16Z",
    "book": "M24 13Q16 7 5 9V37Q16 35 24 41Q32 35 43 37V9Q32 7 24 13V41",
    "pause": "M17 10V38M31 10V38",
    "star": STAR,
    "share": "M24 30V7M15 16 24 7 33 16M12 24H8V41H40V24H36",
    "heart": "M24 41C11 32 5 25 5 17.5A9.5 9.5 0 0 1 24 13A9.5 9.5 0 0 1 43 17.5C43 25 37 32 24 41Z",
    "crown": "M8 35 5 14 16 23 24 9 32 23 43 14 40 35ZM9 41H39",
    "gift": rounded_path(6, 17, 36, 9, 2) + "M9 26V40Q9 42 11 42H37Q39 42 39 40V26M24 17V42"
    "M24 17C20 8 11 8 13 13.5C14.5 17 24 17 24 17C24 17 33.5 17 35 13.5C37 8 28 8 24 17",
    "wheel": RING + "M24 5V43M5 24H43M10.6 10.6 37.4 37.4M37.4 10.6 10.6 37.4" + circle_path(24, 24, 5),
}

DOTS = {
    "computer": [(18, 25, 2.6), (30, 25, 2.6), (24, 7, 3.2)],
    "stranger": [(39, 25, 2.2)],
    "help": [(24, 34.5, 2.4)],
    "card": [(17, 20, 4)],
    "info": [(24, 15, 2.5)],
    "warning": [(24, 34, 2.3)],
    "offline": [(24, 40, 2.6)],
    "draw": [(24, 8, 3)],
    "chat": [(16, 22, 2.5), (24, 22, 2.5), (32, 22, 2.5)],
    "robot": [(18.5, 26, 2.8), (29.5, 26, 2.8), (24, 6, 3)],
}


def _glyph(name):
    art = Drawing(48)
    art.line(STROKES[name], WHITE, STROKE)
    for dot in DOTS.get(name, []):
        art.circle(*dot, WHITE)
    return art


def _play():
    art = Drawing(48)
    art.path("M15 9 39 24 15 39Z", WHITE, **outline(WHITE, STROKE))
    return art


def _filled_star():
    art = Drawing(48)
    art.path(STAR, WHITE, **outline(WHITE, STROKE))
    return art


def _charge():
    art = Drawing(29, 14)
    art.rect(0, 0, 29, 14, WHITE, rx=1.5)
    return art


def _signal(strength):
    art = Drawing(48)
    for bar in range(3):
        height = 14 + 10 * bar
        opacity = 1 if bar < strength else 0.3
        art.rect(7 + 13 * bar, 41 - height, 8, height, WHITE, rx=3, fill_opacity=opacity)
    return art


def pictures():
    for name in STROKES:
        yield f"Icons/{name}", _glyph(name)
    yield "Icons/play", _play()
    yield "Icons/starFilled", _filled_star()
    yield "Icons/charge", _charge()
    for strength in range(4):
        yield f"Icons/signal{strength}", _signal(strength)
