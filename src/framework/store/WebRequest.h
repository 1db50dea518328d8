#pragma once

#include "toolkit/Sprite.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Tessel::Http {

/// What came of fetching an address, or of reading a file in its place.
struct WebRequest {
    /// The longest side of a picture that `Texture` will unpack.
    static constexpr int MaxPictureSide = 4096;

    QString Url = {};
    /// Empty on success.
    QString Error = {};
    QByteArray Bytes = {};

    QString Text() const { return QString::fromUtf8(Bytes); }
    /// The bytes as a picture. Nothing when they are not a bitmap, or too large a one.
    std::optional<Toolkit::Sprite> Texture() const;
};

} // namespace Tessel::Http
