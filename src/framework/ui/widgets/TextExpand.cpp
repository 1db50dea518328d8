/*
 * Draws a label's text as one outline per character, so that each can be moved and shaded by
 * itself. A change of text, look, width or pixel density runs Rebuild, which lays the text out,
 * measures it, and stores the shifted outlines and underline bars. It then fits a child canvas
 * around them, and the canvas calls back into Paint, which uses only what Rebuild stored and the
 * label's colour.
 */
#include "framework/ui/widgets/TextExpand.h"

#include "toolkit/QmlType.h"
#include "toolkit/Stage.h"

#include <QGlyphRun>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QTextLayout>

#include <numeric>

namespace UI {

static const Toolkit::QmlType<TextExpand> qmlType("TextExpand");

namespace {

QFont ForSeparateCharacters(QFont font) {
    // Hinting would bend the outlines to a pixel grid, though they are scaled and moved
    // afterwards.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Any letter spacing turns off ligatures, which could not be coloured or moved letter by letter.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return font;
}

/// Breaks the text into lines, within `width` if there is one.
void LayOut(QTextLayout& layout, std::optional<qreal> width, Qt::Alignment alignment) {
    QTextOption option;
    option.setWrapMode(width ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    // Rebuild asks for cursor positions and glyph runs after endLayout, when Qt would otherwise
    // have dropped most of the layout.
    layout.setCacheEnabled(true);

    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Without a width the lines end only at line separators, so 0 does no harm; the natural
        // width is what counts.
        line.setLineWidth(width.value_or(0));
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();

    // Lines are placed in a second pass because the widest is known only after all are made. A
    // centred line of 60 in a width of 100 starts at 20.
    const qreal share = alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 0.5 : 0;
    qreal top = 0;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        line.setPosition({share * (width.value_or(widest) - line.naturalTextWidth()), top});
        top += line.height();
    }
}

// Characters are appended line by line, breaks included, so an index into them is also an index
// into the text; TextEffect relies on that.
TextMetrics Measure(const QTextLayout& layout, const QString& text) {
    TextMetrics metrics{text, {}, {}};
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        metrics.lines.append({line.textStart(), line.y(), line.height()});
        for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at)
            metrics.characters.append({line.cursorToX(at), line.cursorToX(at + 1) - line.cursorToX(at)});
    }
    return metrics;
}

QPainterPath Outline(const QList<QGlyphRun>& runs) {
    QPainterPath outline;
    // Keeps overlapping strokes of a glyph filled, where the default odd-even rule would cut
    // holes.
    outline.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : runs) {
        for (qsizetype index = 0; index < run.positions().size(); ++index)
            outline.addPath(
                run.rawFont().pathForGlyph(run.glyphIndexes()[index]).translated(run.positions()[index]));
    }
    return outline;
}

QImage GradientPicture(const TextEffect& effect) {
    // Dividing by the last index rather than the size makes the outer pixels fall exactly on 0 and
    // 1, so the corners get their pure colours.
    constexpr int last = 63;
    QImage picture(last + 1, last + 1, QImage::Format_ARGB32);
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x)
            picture.setPixelColor(x, y, effect.GradientAt(qreal(x) / last, qreal(y) / last));
    }
    return picture;
}

QBrush StretchedOver(const QImage& picture, const QRectF& glyph) {
    // A picture brush repeats, so it gets a margin that keeps its far edge out of the glyph's soft rim.
    const QRectF box = glyph.adjusted(-1, -1, 1, 1);
    // Maps the whole picture onto the box: a glyph 30 wide has a box of 32, so the 64 pixels are
    // scaled by 0.5.
    QBrush brush(picture);
    brush.setTransform(QTransform::fromTranslate(box.x(), box.y())
                           .scale(box.width() / picture.width(), box.height() / picture.height()));
    return brush;
}

} // namespace

/// Covers all the ink, which spacing and underlines may carry beyond the label, with a picture that has one
/// pixel for each of the window's.
class TextExpand::Canvas : public QQuickPaintedItem {
public:
    explicit Canvas(TextExpand* text) : QQuickPaintedItem(text), _text(text) {
        setTransformOrigin(TopLeft);
        setAntialiasing(true);
    }

    void Cover(const QRectF& ink) {
        const qreal pixelsPerUnit = Toolkit::Stage::Ins->PixelsPerUnit();
        // Rounds outwards to whole pixels. At 2 pixels per unit, ink from x 10.3 to 20.2 covers
        // pixels 20 to 41: the canvas sits at 10, is 21 wide and is scaled by 0.5.
        const QRect pixels =
            QRectF(ink.topLeft() * pixelsPerUnit, ink.size() * pixelsPerUnit).toAlignedRect();
        setPosition(QPointF(pixels.topLeft()) / pixelsPerUnit);
        setSize(pixels.size());
        setScale(1 / pixelsPerUnit);
        update();
    }

    void paint(QPainter* painter) override {
        // Undoes the canvas's own scale and position, so that Paint can work in the label's
        // coordinates.
        painter->scale(1 / scale(), 1 / scale());
        painter->translate(-position());
        _text->Paint(*painter);
    }

private:
    const TextExpand* _text;
};

TextExpand::TextExpand() : _canvas(new Canvas(this)) {
    connect(this, &TextExpand::textChanged, this, &TextExpand::Rebuild);
    connect(this, &TextExpand::lookChanged, this, &TextExpand::Rebuild);
    connect(this, &TextExpand::widthChanged, this, &TextExpand::Rebuild);
    connect(Toolkit::Stage::Ins, &Toolkit::Stage::pixelsPerUnitChanged, this, &TextExpand::Rebuild);
}

QVariantList TextExpand::CustomRanges() const {
    return {customLineIndexArray.begin(), customLineIndexArray.end()};
}

void TextExpand::SetCustomRanges(const QVariantList& ranges) {
    customLineIndexArray.clear();
    // An entry that is not a point turns into (0, 0), which underlines the first character.
    for (const QVariant& range : ranges)
        customLineIndexArray.append(range.toPoint());
    emit lookChanged();
}

void TextExpand::Rebuild() {
    // Properties set while the template is being built each raise a signal; nothing is laid out
    // until all are in.
    if (!isComponentComplete())
        return;
    // QTextLayout breaks lines at the separator, not at '\n'. One character replaces one, so
    // indices still match the original text, which Measure keeps for the ignoreBreakSign test.
    QTextLayout layout(Text().replace('\n', QChar::LineSeparator), ForSeparateCharacters(_font));
    LayOut(layout, widthValid() ? std::optional(width()) : std::nullopt, _horizontalAlignment);
    const TextMetrics metrics = Measure(layout, Text());
    const bool collapsed = (widthValid() && width() <= 0) || (heightValid() && height() <= 0);
    // Copies just the effect settings, so Paint later uses the same ones as this layout. A
    // collapsed label still gets its glyphs, in the plain colour.
    _drawn = collapsed ? TextEffect() : *this;

    _glyphs.clear();
    _underlines = _drawn.Underlines(metrics);
    QRectF ink = std::accumulate(_underlines.begin(), _underlines.end(), QRectF(), std::bit_or());
    QRectF extent;
    // Steps by cursor position, not by QChar, so a surrogate pair or a letter with its combining
    // accent becomes one outline with one shift.
    for (int at = 0; at < metrics.characters.size(); at = layout.nextCursorPosition(at)) {
        const QPointF shift = _drawn.Shift(metrics, at);
        _glyphs.append(Outline(layout.glyphRuns(at, layout.nextCursorPosition(at) - at)).translated(shift));
        ink |= _glyphs.last().boundingRect();
        extent |= metrics.BoxOf(at).translated(shift);
    }
    _canvas->Cover(ink);
    // Taken from the character boxes, so underlines do not enlarge the label. When no width is
    // set, a new implicit width changes the width and runs Rebuild again; that pass arrives at the
    // same size, which ends the loop.
    setImplicitSize(extent.width(), extent.bottom());
}

void TextExpand::Paint(QPainter& painter) const {
    // One picture serves all glyphs, stretched over each in turn. The bars come last and so lie
    // over the letters.
    const QImage gradient = _drawn.useGradientColor ? GradientPicture(_drawn) : QImage();
    for (const QPainterPath& glyph : _glyphs)
        painter.fillPath(glyph,
                         gradient.isNull() ? QBrush(_color) : StretchedOver(gradient, glyph.boundingRect()));
    for (const QRectF& bar : _underlines)
        painter.fillRect(bar, _drawn.lineColor);
}

} // namespace UI
