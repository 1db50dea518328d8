#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

namespace UI {

/// Where the characters and lines of a laid-out text lie, before any effect moves them.
struct TextMetrics {
    struct Character {
        qreal x = 0;
        qreal width = 0;
    };
    struct Line {
        int firstCharacter = 0;
        qreal top = 0;
        qreal height = 0;
    };

    QString text;
    QList<Character> characters;
    QList<Line> lines;

    int LineOf(int character) const;
    QRectF BoxOf(int character) const;
};

/// The settings of the text effect, and the geometry and colours that follow from them.
struct TextEffect {
    bool useGradientColor = false;
    QColor gradientColor1 = Qt::white; ///< top left
    QColor gradientColor2 = Qt::white; ///< top right
    QColor gradientColor3 = Qt::white; ///< bottom left
    QColor gradientColor4 = Qt::white; ///< bottom right

    bool useAlign = false;
    qreal wordSpace = 0; ///< added between characters
    qreal lineSpace = 0; ///< added between lines

    bool useUnderline = false;
    bool ignoreBreakSign = true;   ///< an underline never ends on a line break
    qreal lineHeight = 1.5;        ///< the underline's thickness
    bool lineHeightJustify = true; ///< raises the underline by half its thickness
    qreal lineOffset = 0;          ///< lowers the underline
    QColor lineColor = Qt::white;
    bool lineAlignToMiddle = false; ///< measures from the line's middle instead of its bottom
    bool useCustomLineIndexArray = false;
    QList<QPoint> customLineIndexArray = {}; ///< first and last character of each range to underline

    /// How far the spacing moves a character.
    QPointF Shift(const TextMetrics& metrics, int character) const;
    QList<QRectF> Underlines(const TextMetrics& metrics) const;
    /// The colour at a place in a character's box, from (0, 0) at its top left to (1, 1).
    QColor GradientAt(qreal x, qreal y) const;

private:
    QList<QPoint> UnderlinedRanges(const TextMetrics& metrics) const;
    QRectF Underline(const TextMetrics& metrics, int first, int last) const;
};

} // namespace UI
