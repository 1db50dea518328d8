/*
 * Draws QR codes with QRGenerator::EncodeString and checks them in two ways: by scanning the
 * rendered picture back into its text, and by sampling single pixels of the module grid.
 */
#include "framework/store/QRGenerator.h"
#include "support/ScanQRCode.h"
#include "support/Test.h"

using Tessel::QR::QRGenerator;

namespace {

using QRGeneratorTest = Testing::Test;

TEST_F(QRGeneratorTest, AScannerReadsItBackAtTheSizeOfADialog) {
    using enum QRGenerator::ECCLevel;
    const std::pair<QString, QRGenerator::ECCLevel> cases[] = {
        {"https://example.com/bind?app=7&token=" + QString("0123abcd").repeated(20), L},
        {"20260304", M},
        {"楚河 汉界 Cờ tướng", Q},
        {"UPPER CASE", H},
    };
    for (const auto& [text, level] : cases)
        EXPECT_EQ(Testing::ScanQRCode(
                      QRGenerator::EncodeString(text, "#402010", "#fff8e8", level).Render({{400, 400}})),
                  text);
}

// "hello" fits the smallest symbol, 21 modules a side; a quiet zone of 4 on each side makes 29,
// hence 580 pixels. Pixel 79 is thus the last of the quiet zone and 80 the first of a finder
// square. The top rows of the two upper finder squares cover modules 4 to 10 and 18 to 24.
TEST_F(QRGeneratorTest, ModulesAreTwentyPixelsInsideAQuietZoneAndTheRightWayUp) {
    const Toolkit::Sprite code = QRGenerator::EncodeString("hello", Qt::blue, Qt::yellow);
    ASSERT_EQ(code.Size(), QSizeF(29 * 20, 29 * 20));
    const QImage picture = code.Render({code.Size().toSize()});
    EXPECT_EQ(picture.pixelColor(79, 79), QColor(Qt::yellow));
    EXPECT_EQ(picture.pixelColor(80, 80), QColor(Qt::blue));
    // Scanners forgive a code that is upside down. The right way up, two finder squares are at the top.
    for (const int module : {4, 5, 6, 7, 8, 9, 10, 18, 19, 20, 21, 22, 23, 24})
        EXPECT_EQ(picture.pixelColor(module * 20, 80), QColor(Qt::blue));

    // A QR code holds at most 2953 bytes, so 3000 must be refused.
    EXPECT_THROW(QRGenerator::EncodeString(QString(3000, 'x')), std::length_error);
}

} // namespace
