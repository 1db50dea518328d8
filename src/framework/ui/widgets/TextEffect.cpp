/*
 * Works out where spacing, underlines and gradient put things, as plain geometry and colour
 * without drawing. Underlines first turns the wanted ranges into valid ones, then splits each at
 * the line ends and has a bar made for each piece. Bars and characters are moved by the same
 * Shift, so they stay together.
 */
#include "framework/ui/widgets/TextEffect.h"

#include <QVector4D>

#include <algorithm>

namespace UI {
namespace {

QVector4D Channels(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

} // namespace

int TextMetrics::LineOf(int character) const {
    const auto after = std::ranges::upper_bound(lines, character, {}, &Line::firstCharacter);
    return int(after - lines.begin()) - 1;
}

QRectF TextMetrics::BoxOf(int character) const {
    const Line& line = lines[LineOf(character)];
    return {characters[character].x, line.top, characters[character].width, line.height};
}

QPointF TextEffect::Shift(const TextMetrics& metrics, int character) const {
    if (!useAlign)
        return {};
    const int line = metrics.LineOf(character);
    // The count restarts on each line, so a line's first character keeps its x. With a wordSpace
    // of 12 the third character moves by 24.
    return {wordSpace * (character - metrics.lines[line].firstCharacter), lineSpace * line};
}

QList<QRectF> TextEffect::Underlines(const TextMetrics& metrics) const {
    QList<QRectF> bars;
    for (const QPoint range : UnderlinedRanges(metrics)) {
        for (int line = metrics.LineOf(range.x()); line <= metrics.LineOf(range.y()); ++line) {
            const bool isLastLine = line + 1 == metrics.lines.size();
            const int first = std::max(range.x(), metrics.lines[line].firstCharacter);
            int last =
                isLastLine ? range.y() : std::min(range.y(), metrics.lines[line + 1].firstCharacter - 1);
            // A line that holds nothing but its break ends up with last before first, and so gets
            // no bar.
            if (first <= last && ignoreBreakSign && metrics.text[last] == '\n')
                --last;
            if (first <= last)
                bars.append(Underline(metrics, first, last));
        }
    }
    return bars;
}

QColor TextEffect::GradientAt(qreal x, qreal y) const {
    // The box is shaded as two triangles that meet on the diagonal from top left to bottom right.
    const auto [low, high] = std::minmax({float(x), float(y)});
    // The three weights add up to 1. At (0.75, 0.25) they are 0.25 of colour 1, 0.5 of colour 2
    // and 0.25 of colour 4.
    const QVector4D mixed = Channels(gradientColor1) * (1 - high) +
                            Channels(x > y ? gradientColor2 : gradientColor3) * (high - low) +
                            Channels(gradientColor4) * low;
    const auto channel = [&](int index) { return std::clamp(mixed[index], 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(0), channel(1), channel(2), channel(3));
}

/// The ranges to underline, each in order and within the text.
QList<QPoint> TextEffect::UnderlinedRanges(const TextMetrics& metrics) const {
    if (!useUnderline)
        return {};
    const int lastCharacter = int(metrics.characters.size()) - 1;
    const QList<QPoint> wanted =
        useCustomLineIndexArray ? customLineIndexArray : QList{QPoint(0, lastCharacter)};
    QList<QPoint> ranges;
    for (const QPoint range : wanted) {
        // A reversed range is put in order and cut to the text: (7, 2) in five characters becomes
        // 2 to 4. Empty text has a last character of -1, which drops every range.
        const int first = std::max(std::min(range.x(), range.y()), 0);
        const int last = std::min(std::max(range.x(), range.y()), lastCharacter);
        if (first <= last)
            ranges.append({first, last});
    }
    return ranges;
}

QRectF TextEffect::Underline(const TextMetrics& metrics, int first, int last) const {
    const QRectF start = metrics.BoxOf(first).translated(Shift(metrics, first));
    const QRectF end = metrics.BoxOf(last).translated(Shift(metrics, last));
    // With a line bottom of 20, an offset of 2 and a justified thickness of 1.5, the bar's top is
    // at 21.25.
    const qreal base = (lineAlignToMiddle ? start.center().y() : start.bottom()) + lineOffset;
    return {start.left(), base - (lineHeightJustify ? lineHeight / 2 : 0), end.right() - start.left(),
            lineHeight};
}

} // namespace UI
