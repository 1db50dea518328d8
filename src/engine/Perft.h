#pragma once

#include "engine/QiyoPosition.h"

#include <cstdint>

namespace Game {

/// The number of legal move sequences of `depth` plies. The counts of well-known positions prove a
/// move generator right.
std::uint64_t Perft(QiyoPosition& pos, int depth);

} // namespace Game
