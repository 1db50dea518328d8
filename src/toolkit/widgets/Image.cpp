/*
 * Renders a sprite at the pixel size it takes on screen and shows it through one textured scene
 * graph node. Setters and size changes ask for an update; updatePaintNode then works out the
 * pixels, has the sprite rendered and lets PictureNode keep or replace the node. The picture's
 * cache key decides between the two.
 */
#include "toolkit/widgets/Image.h"

#include "toolkit/Stage.h"

#include <QSGImageNode>

namespace Toolkit {

static const QmlType<Image> qmlType("ImageBase");

QSGImageNode* PictureNode(QQuickItem& item, QSGNode* old, const QImage& image, qint64& shown,
                          qreal pixelsPerUnit) {
    // A texture is bound to one image, so a new key means a new node. After a null image `shown`
    // may be stale, which does no harm as `old` is null next time.
    if (image.isNull() || image.cacheKey() != shown)
        delete std::exchange(old, nullptr);
    if (image.isNull())
        return nullptr;

    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = item.window()->createImageNode();
        node->setTexture(item.window()->createTextureFromImage(image));
        // Deleting the node frees the texture with it.
        node->setOwnsTexture(true);
        shown = image.cacheKey();
    }
    node->setFiltering(Stage::Ins->AtTemplateScale(pixelsPerUnit) ? QSGTexture::Nearest : QSGTexture::Linear);
    return node;
}

Image::Image() {
    setFlag(ItemHasContents);
    connect(this, &Image::lookChanged, this, &Image::update);
    connect(this, &Image::widthChanged, this, &Image::update);
    connect(this, &Image::heightChanged, this, &Image::update);
    connect(this, &Image::visibleChanged, this, &Image::update);
    connect(Stage::Ins, &Stage::pixelsPerUnitChanged, this, &Image::update);
}

void Image::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    setImplicitSize(sprite.Size().width(), sprite.Size().height());
    emit lookChanged();
}

void Image::SetFillAmount(qreal amount) {
    _fillAmount = std::clamp(amount, 0.0, 1.0);
    emit lookChanged();
}

void Image::SetTint(const QColor& tint) {
    _tint = tint;
    emit lookChanged();
}

void Image::SetGrey(bool grey) {
    _grey = grey;
    emit lookChanged();
}

QSGNode* Image::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const qreal scale = Stage::PixelsPerUnitOf(*this);
    const QSizeF units = _fillMode == Fit ? _sprite.Size().scaled(size(), Qt::KeepAspectRatio) : size();
    // A 100 by 50 sprite in a 200 by 200 item fits as 200 by 100 units; at scale 1.5 that is 300
    // by 150 pixels.
    const QSize pixels = (units * scale).toSize();
    // Exactly as large as its pixels, so that they are copied rather than filtered.
    QRectF area({}, pixels.isEmpty() ? units : QSizeF(pixels) / scale);
    area.moveCenter(boundingRect().center());

    const bool shows = isVisible() && _fillAmount > 0;
    const QImage image = shows ? _sprite.Render({pixels, _fillMode == Crop, _grey, _round, _tint}) : QImage();
    QSGImageNode* node = PictureNode(*this, old, image, _shownImage, scale);
    if (!node)
        return nullptr;
    // Half filled, that example shows the left 150 pixels across 100 units, so nothing is
    // squeezed.
    node->setRect(area.x(), area.y(), area.width() * _fillAmount, area.height());
    node->setSourceRect(0, 0, pixels.width() * _fillAmount, pixels.height());
    return node;
}

} // namespace Toolkit
