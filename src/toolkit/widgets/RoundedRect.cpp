/*
 * Draws rounded rectangles with QPainter into images and shows them as textured nodes. An update
 * gathers the properties into a Look, which is the key of a cache shared by all instances; on a
 * miss the picture is drawn and stored. Copies of a cached QImage keep its cache key, and by that
 * key PictureNode sees that an item's node can stay.
 */
#include "toolkit/widgets/RoundedRect.h"

#include "toolkit/Stage.h"
#include "toolkit/widgets/Image.h"

#include <QCache>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

namespace Toolkit {

static const QmlType<RoundedRect> qmlType("RoundedRect");

size_t qHash(const RoundedRect::Look& look, size_t seed) {
    // Has to take in no field that equality ignores, or equal looks would miss each other in the
    // cache.
    return qHashMulti(seed, look.pixels.width(), look.pixels.height(), look.scale, look.radius, look.color,
                      look.bottomColor, look.gradient, look.borderWidth, look.borderColor, look.ringInset,
                      look.ringColor);
}

namespace {

QPainterPath Rounded(const QRectF& area, qreal radius) {
    QPainterPath path;
    // At most half the shorter side: 15 in a 40 by 20 area becomes 10. A negative radius, as from
    // `radius - width`, becomes 0.
    radius = std::clamp(radius, 0.0, std::max(0.0, std::min(area.width(), area.height()) / 2));
    path.addRoundedRect(area, radius, radius);
    return path;
}

/// A band `width` wide inside the edge of `area`.
QPainterPath Band(const QRectF& area, qreal radius, qreal width) {
    QPainterPath band = Rounded(area, radius);
    band.addPath(Rounded(area.adjusted(width, width, -width, -width), radius - width));
    // The inner shape lies inside the outer one, so it is counted twice and odd-even filling
    // leaves it empty.
    band.setFillRule(Qt::OddEvenFill);
    return band;
}

QImage Draw(const RoundedRect::Look& look) {
    QImage image(look.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(look.scale, look.scale);
    const QRectF area(QPointF(), QSizeF(look.pixels) / look.scale);
    // A border of 15 on a 40 by 20 area is cut to 10, which leaves no inside to fill.
    const qreal border = std::min(look.borderWidth, std::min(area.width(), area.height()) / 2);

    const QRectF inside = area.adjusted(border, border, -border, -border);
    if (look.gradient) {
        QLinearGradient gradient(0, 0, 0, area.height());
        gradient.setColorAt(0, QColor::fromRgba(look.color));
        gradient.setColorAt(1, QColor::fromRgba(look.bottomColor));
        painter.setBrush(gradient);
    } else {
        painter.setBrush(QColor::fromRgba(look.color));
    }
    if (!inside.isEmpty())
        painter.drawPath(Rounded(inside, look.radius - border));
    if (border > 0) {
        painter.setBrush(QColor::fromRgba(look.borderColor));
        painter.drawPath(Band(area, look.radius, border));
    }
    const qreal inset = look.ringInset;
    // The ring is 1 unit wide and needs room: with an inset of 3 both sides must exceed 8.
    if (inset > 0 && qAlpha(look.ringColor) > 0 && area.width() > 2 * inset + 2 &&
        area.height() > 2 * inset + 2) {
        painter.setBrush(QColor::fromRgba(look.ringColor));
        painter.drawPath(Band(area.adjusted(inset, inset, -inset, -inset), look.radius - inset, 1));
    }
    return image;
}

/// The looks drawn lately, by the bytes they take.
QCache<RoundedRect::Look, QImage>& Drawn() {
    static QCache<RoundedRect::Look, QImage> drawn(32 << 20);
    return drawn;
}

QImage Picture(const RoundedRect::Look& look) {
    if (const QImage* image = Drawn().object(look))
        return *image;
    auto* image = new QImage(Draw(look));
    // Taken before the insert, because the cache owns the image from then on and deletes it at
    // once if it costs more than the limit.
    const QImage copy = *image;
    Drawn().insert(look, image, qsizetype(image->sizeInBytes()));
    return copy;
}

} // namespace

RoundedRect::RoundedRect() {
    setFlag(ItemHasContents);
    connect(this, &RoundedRect::lookChanged, this, &RoundedRect::update);
    connect(this, &RoundedRect::widthChanged, this, &RoundedRect::update);
    connect(this, &RoundedRect::heightChanged, this, &RoundedRect::update);
    connect(Stage::Ins, &Stage::pixelsPerUnitChanged, this, &RoundedRect::update);
}

RoundedRect::Look RoundedRect::CurrentLook() const {
    const qreal scale = Stage::PixelsPerUnitOf(*this);
    // Rounded up so that no edge is cut: 10.5 units at scale 1.5 are 15.75, hence 16 pixels.
    return {.pixels = QSize(qCeil(width() * scale), qCeil(height() * scale)),
            .scale = scale,
            .radius = _radius,
            .color = _color.rgba(),
            .bottomColor = _bottomColor.rgba(),
            .gradient = _bottomColor.isValid(),
            .borderWidth = _borderWidth,
            .borderColor = _borderColor.rgba(),
            .ringInset = _ringInset,
            .ringColor = _ringColor.rgba()};
}

QSGNode* RoundedRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Look look = CurrentLook();
    const QImage image = look.pixels.isEmpty() ? QImage() : Picture(look);
    QSGImageNode* node = PictureNode(*this, old, image, _shownImage, look.scale);
    if (!node)
        return nullptr;
    // Sized from the image, so 16 pixels span 10.67 units and are not squeezed into 10.5.
    node->setRect(QRectF(QPointF(), QSizeF(image.size()) / look.scale));
    node->setSourceRect(QRectF(QPointF(), image.size()));
    return node;
}

} // namespace Toolkit
