#include "framework/store/QRGenerator.h"

#include <QPainter>

#include <qrcodegen.hpp>

namespace Tessel::QR {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

namespace {

constexpr int quietModules = 4;

QrCode Encode(const QString& text, QRGenerator::ECCLevel level) {
    constexpr QrCode::Ecc levels[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE,
                                      QrCode::Ecc::HIGH};
    constexpr int bestMask = -1;
    constexpr bool raiseLevelWhereItFits = false;
    return QrCode::encodeSegments(QrSegment::makeSegments(text.toUtf8().constData()), levels[int(level)],
                                  QrCode::MIN_VERSION, QrCode::MAX_VERSION, bestMask, raiseLevelWhereItFits);
}

} // namespace

Toolkit::Sprite QRGenerator::EncodeString(const QString& text, QColor darkColor, QColor lightColor,
                                          ECCLevel errorCorrectionLevel) {
    const QrCode code = Encode(text, errorCorrectionLevel);
    const int side = (code.getSize() + 2 * quietModules) * PIXELS_PER_MODULE;
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(lightColor);

    QPainter painter(&picture);
    painter.scale(PIXELS_PER_MODULE, PIXELS_PER_MODULE);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                painter.fillRect(quietModules + x, quietModules + y, 1, 1, darkColor);
        }
    }
    painter.end();
    return Toolkit::Sprite(picture);
}

} // namespace Tessel::QR
