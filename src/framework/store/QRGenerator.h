#pragma once

#include "toolkit/Sprite.h"

namespace Tessel::QR {

/// Draws a text as a QR code, quiet zone included.
class QRGenerator {
public:
    enum class ECCLevel { L, M, Q, H };

    static constexpr int PIXELS_PER_MODULE = 20;

    /// Throws std::length_error when the text is more than a code can hold.
    static Toolkit::Sprite EncodeString(const QString& text, QColor darkColor = Qt::black,
                                        QColor lightColor = Qt::white,
                                        ECCLevel errorCorrectionLevel = ECCLevel::L);
};

} // namespace Tessel::QR
