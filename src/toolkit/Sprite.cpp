/*
 * Draws a bitmap or an SVG into an image of the wanted size and keeps the results in one cache for
 * all sprites. Copies of a sprite share one `Source`, whose identity and the `Look` together make
 * the cache key. `Render` paints, tints, cuts the corners and turns grey, in that order, and
 * checks last whether the result is opaque.
 */
#include "toolkit/Sprite.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <span>

namespace Toolkit {

struct Sprite::Source {
    /// The same for equal content, so that a sprite loaded twice is drawn once.
    size_t identity = 0;
    // Only one of these two is set, and `svg` decides which one is used.
    QImage bitmap;
    std::unique_ptr<QSvgRenderer> svg;

    void Paint(QPainter& painter, const QRectF& area) const {
        if (svg) {
            svg->render(&painter, area);
            return;
        }
        // QPainter skips pixels when it shrinks by more than half; QImage averages them.
        painter.drawImage(
            area, bitmap.scaled(area.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
};

namespace {

// 16 MiB, since each image is entered with its size in bytes as its cost.
constexpr qsizetype cacheBytes = 16 << 20;

// Needs a format of 32 bits a pixel, whose rows have no padding. Premultiplied colours stay valid,
// as a grey level is never above the largest channel: red 128 at alpha 128 becomes 128 * 11 / 32 =
// 44 in each channel.
void MakeGrey(QImage& image) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, size_t(image.width()) * image.height())) {
        const int level = qGray(pixel);
        pixel = qRgba(level, level, level, qAlpha(pixel));
    }
}

bool Opaque(const QImage& image) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    return std::ranges::all_of(std::span(pixels, size_t(image.width()) * image.height()),
                               [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// Under the path's odd-even rule only the space between rectangle and ellipse is filled, and this
// mode erases what is filled. The rectangle reaches one pixel further so that its own edge stays
// outside the image. The painter keeps the erasing mode, so this must be the last thing painted.
void CutCorners(QPainter& painter, const QRectF& frame) {
    QPainterPath corners;
    corners.addRect(frame.adjusted(-1, -1, 1, 1));
    corners.addEllipse(frame);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

} // namespace

Sprite::Sprite(QImage bitmap) {
    // Braces evaluate from left to right, so the key is read before the bitmap is moved away. A
    // null bitmap leaves the sprite equal to the default one.
    if (!bitmap.isNull())
        _source = std::make_shared<Source>(Source{qHash(bitmap.cacheKey()), std::move(bitmap), nullptr});
}

std::optional<Sprite> Sprite::FromSvg(const QByteArray& content) {
    auto svg = std::make_unique<QSvgRenderer>(content);
    if (!svg->isValid())
        return std::nullopt;

    Sprite sprite;
    sprite._source = std::make_shared<Source>(Source{qHash(content), {}, std::move(svg)});
    return sprite;
}

QSizeF Sprite::Size() const {
    if (!_source)
        return {0, 0};
    return _source->svg ? _source->svg->viewBoxF().size() : QSizeF(_source->bitmap.size());
}

QImage Sprite::Render(const Look& look) const {
    if (!_source || look.pixels.isEmpty())
        return {};

    static QCache<size_t, QImage> cache(cacheBytes);
    // Everything in the look that changes the pixels must be part of the key. The tint's validity
    // is there because an invalid colour has the same rgba as black.
    const size_t key = qHashMulti(0, _source->identity, look.pixels.width(), look.pixels.height(), look.crop,
                                  look.grey, look.round, look.tint.isValid(), look.tint.rgba());
    if (const QImage* cached = cache.object(key))
        return *cached;

    QImage image(look.pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF frame = image.rect();
    // With `crop`, a picture of 200 x 100 shown at 50 x 50 is drawn at 100 x 50 and centred, which
    // cuts 25 from the left and the right.
    QRectF area({}, look.crop ? Size().scaled(frame.size(), Qt::KeepAspectRatioByExpanding) : frame.size());
    area.moveCenter(frame.center());

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    _source->Paint(painter, area);
    if (look.tint.isValid()) {
        // Keeps the alpha already painted and replaces only the colour, so soft edges survive.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(frame, look.tint);
    }
    if (look.round)
        CutCorners(painter, frame);
    // The painter must be done before the pixels are changed directly.
    painter.end();
    if (look.grey)
        MakeGrey(image);
    // A picture without a see-through pixel, such as a backdrop, is drawn by copying rather than blending,
    // and the software renderer then skips painting whatever it hides.
    if (Opaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);

    // The cache owns its copy and deletes it at once when it costs more than the whole cache, so
    // the local image is returned. The two share their pixels until one changes.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Toolkit
