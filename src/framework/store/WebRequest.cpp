#include "framework/store/WebRequest.h"

#include <QBuffer>
#include <QImageReader>

namespace Tessel::Http {

std::optional<Toolkit::Sprite> WebRequest::Texture() const {
    QBuffer buffer;
    buffer.setData(Bytes);
    QImageReader reader(&buffer);
    // Never SVG, which can name files on this device.
    if (!QByteArrayList{"png", "jpeg", "gif", "webp"}.contains(reader.format()))
        return std::nullopt;

    // The header is asked first: a few kilobytes can unpack to gigabytes.
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return std::nullopt;
    const QImage image = reader.read();
    return image.isNull() ? std::nullopt : std::optional(Toolkit::Sprite(image));
}

} // namespace Tessel::Http
