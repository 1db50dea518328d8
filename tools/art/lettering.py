"""Text as outlines of LXGW WenKai Bold, so that no picture depends on a font."""

import functools

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from svg import number

FONT_FILE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"


@functools.cache
def _font():
    font = TTFont(FONT_FILE)
    return font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm


def _glyph(letter):
    glyphs, names, _ = _font()
    return glyphs[names[ord(letter)]]


def _scale(size):
    return size / _font()[2]


def _path_pen():
    return SVGPathPen(None, lambda value: number(value, 1))


def trace(letter, pen, size, x=0, y=0):
    """Draws one character into a fontTools pen, with the middle of its ink at (x, y)."""
    bounds = BoundsPen(None)
    _glyph(letter).draw(bounds)
    left, bottom, right, top = bounds.bounds
    scale = _scale(size)
    origin = x - scale * (left + right) / 2, y + scale * (bottom + top) / 2
    _glyph(letter).draw(TransformPen(pen, (scale, 0, 0, -scale, *origin)))


def character(letter, size, x=0, y=0):
    """Path data of one character, with the middle of its ink at (x, y)."""
    pen = _path_pen()
    trace(letter, pen, size, x, y)
    return pen.getCommands()


def text_width(words, size):
    return sum(_glyph(letter).width for letter in words) * _scale(size)


def text(words, size, x, baseline):
    """Path data of a line of text that starts at x."""
    pen = _path_pen()
    scale = _scale(size)
    for letter in words:
        _glyph(letter).draw(TransformPen(pen, (scale, 0, 0, -scale, x, baseline)))
        x += text_width(letter, size)
    return pen.getCommands()
