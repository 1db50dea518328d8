"""The theme's colours, and a few more that only pictures need."""

PAPER = "#F6ECD6"
PAPER_DEEP = "#EADBB8"
INK = "#2B2118"
INK_SOFT = "#5E4B38"
CINNABAR = "#B23A26"
CINNABAR_DEEP = "#862717"
WOOD = "#8A5A30"
WOOD_DARK = "#4A2E1A"
WOOD_LIGHT = "#D9AE6C"
GOLD = "#E3B453"
JADE = "#2F6F5E"

WHITE = "#FFFFFF"
IVORY = "#FFF8E8"
SKIN = "#F8D7B0"
CINNABAR_LIGHT = "#D8593B"
GOLD_LIGHT = "#FBE6A2"
GOLD_DEEP = "#B67E26"
GOLD_DARK = "#7A4E14"
JADE_LIGHT = "#6FB396"
JADE_DEEP = "#1C4A3E"
INDIGO = "#34507A"
PLUM = "#6B3566"


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex().upper()


def lighter(colour, amount):
    return mix(colour, IVORY, amount)


def darker(colour, amount):
    return mix(colour, INK, amount)
