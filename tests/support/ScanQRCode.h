#pragma once

#include "support/RunProgram.h"
#include "toolkit/Files.h"

#include <QImage>

namespace Testing {

/// What a real scanner reads in the picture. Throws, which fails the test, when it finds no code.
inline QString ScanQRCode(const QImage& picture) {
    const QString path = Toolkit::Files::DataFolder() + "/code.png";
    picture.save(path);
    return RunProgram("zbarimg", {"--quiet", "--raw", "--oneshot", "--nodbus", "-Sbinary", path});
}

} // namespace Testing
