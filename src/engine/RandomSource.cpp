#include "engine/RandomSource.h"

#include <random>

namespace Game {

RandomSource SeededRandom(std::uint32_t seed) {
    // The standard fixes the generator's output but not that of its distributions.
    return [generator = std::mt19937_64(seed)](int bound) mutable {
        return static_cast<int>(generator() % static_cast<std::uint64_t>(bound));
    };
}

} // namespace Game
