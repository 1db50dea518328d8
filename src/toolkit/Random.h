#pragma once

#include <QRandomGenerator>

namespace Toolkit {

/// The source of the game's chance. Tests seed it, so it must never make a secret or an identity.
inline QRandomGenerator& Random() {
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace Toolkit
