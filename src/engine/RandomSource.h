#pragma once

#include <cstdint>
#include <functional>

namespace Game {

/// Draws a uniform integer from 0 to `bound - 1`. The engine has no randomness but what it is handed.
using RandomSource = std::function<int(int bound)>;

/// A source that gives the same numbers for the same seed, on every platform.
RandomSource SeededRandom(std::uint32_t seed);

} // namespace Game
