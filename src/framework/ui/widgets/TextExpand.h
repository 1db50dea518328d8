#pragma once

#include "framework/ui/widgets/TextEffect.h"
#include "toolkit/widgets/Label.h"

#include <QFont>
#include <QPainterPath>

namespace UI {

/// A label that draws its own characters, to give each a four-corner gradient, to space them out and to
/// underline them. Its text is plain, and wraps when the template gives it a width.
///
///     TextExpand { text: "象棋"; font.pixelSize: 64; useAlign: true; wordSpace: 12 }
class TextExpand : public Toolkit::Label, public TextEffect {
    Q_OBJECT
    Q_PROPERTY(QFont font MEMBER _font NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(Qt::Alignment horizontalAlignment MEMBER _horizontalAlignment NOTIFY lookChanged)
    Q_PROPERTY(bool useGradientColor MEMBER useGradientColor NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientColor1 MEMBER gradientColor1 NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientColor2 MEMBER gradientColor2 NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientColor3 MEMBER gradientColor3 NOTIFY lookChanged)
    Q_PROPERTY(QColor gradientColor4 MEMBER gradientColor4 NOTIFY lookChanged)
    Q_PROPERTY(bool useAlign MEMBER useAlign NOTIFY lookChanged)
    Q_PROPERTY(qreal wordSpace MEMBER wordSpace NOTIFY lookChanged)
    Q_PROPERTY(qreal lineSpace MEMBER lineSpace NOTIFY lookChanged)
    Q_PROPERTY(bool useUnderline MEMBER useUnderline NOTIFY lookChanged)
    Q_PROPERTY(bool ignoreBreakSign MEMBER ignoreBreakSign NOTIFY lookChanged)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight NOTIFY lookChanged)
    Q_PROPERTY(bool lineHeightJustify MEMBER lineHeightJustify NOTIFY lookChanged)
    Q_PROPERTY(qreal lineOffset MEMBER lineOffset NOTIFY lookChanged)
    Q_PROPERTY(QColor lineColor MEMBER lineColor NOTIFY lookChanged)
    Q_PROPERTY(bool lineAlignToMiddle MEMBER lineAlignToMiddle NOTIFY lookChanged)
    Q_PROPERTY(bool useCustomLineIndexArray MEMBER useCustomLineIndexArray NOTIFY lookChanged)
    Q_PROPERTY(QVariantList customLineIndexArray READ CustomRanges WRITE SetCustomRanges NOTIFY lookChanged)

public:
    TextExpand();

signals:
    void lookChanged();

private:
    class Canvas;

    /// A list of Qt.point(first, last).
    QVariantList CustomRanges() const;
    void SetCustomRanges(const QVariantList& ranges);

    void Awake() override { Rebuild(); }
    void Rebuild();
    void Paint(QPainter& painter) const;

    QFont _font;
    QColor _color = Qt::black;
    Qt::Alignment _horizontalAlignment = Qt::AlignLeft;

    /// The effect as it is drawn: none while the label has no room.
    TextEffect _drawn;
    QList<QPainterPath> _glyphs;
    QList<QRectF> _underlines;
    Canvas* _canvas;
};

} // namespace UI
