#pragma once

#include "toolkit/Node.h"

#include <QColor>

namespace Toolkit {

/// A rounded rectangle with an optional top-to-bottom gradient, a border and a ring inside it, like the
/// one of Qt Quick but drawn once for each look and size and shared by all that look alike. The software
/// renderer would otherwise fill its curves anew in every frame in which anything under it moves, which
/// made a list's cells and buttons the most of a scrolling frame.
class RoundedRect : public Node {
    Q_OBJECT
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    /// The colour at the bottom of a gradient from `color`; none while invalid.
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY lookChanged)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY lookChanged)
    /// A line of `ringColor` that runs `ringInset` inside the edge, as on a lacquered face.
    Q_PROPERTY(qreal ringInset MEMBER _ringInset NOTIFY lookChanged)
    Q_PROPERTY(QColor ringColor MEMBER _ringColor NOTIFY lookChanged)

public:
    RoundedRect();

    /// Everything that decides its pixels.
    struct Look {
        QSize pixels;
        qreal scale = 1;
        qreal radius = 0;
        QRgb color = 0;
        QRgb bottomColor = 0;
        bool gradient = false;
        qreal borderWidth = 0;
        QRgb borderColor = 0;
        qreal ringInset = 0;
        QRgb ringColor = 0;
        bool operator==(const Look&) const = default;
    };

signals:
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    Look CurrentLook() const;

    qreal _radius = 0;
    QColor _color = Qt::white;
    QColor _bottomColor;
    qreal _borderWidth = 0;
    QColor _borderColor = Qt::black;
    qreal _ringInset = 0;
    QColor _ringColor = Qt::transparent;
    qint64 _shownImage = 0;
};

size_t qHash(const RoundedRect::Look& look, size_t seed = 0);

} // namespace Toolkit
