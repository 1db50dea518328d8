#pragma once

#include <cstdint>

namespace Game {

/// The random values that positions are hashed with, shared by all of them. The opening book is filed
/// by lock, so any change to these values makes every book look-up miss.
struct Zobrist {
    std::int32_t PreGen_zobristKeyPlayer;
    std::int32_t PreGen_zobristLockPlayer;
    std::int32_t PreGen_zobristKeyTable[14][256];
    std::int32_t PreGen_zobristLockTable[14][256];

    /// The tables' row for a piece code: 0 to 6 red, 7 to 13 black.
    static constexpr int Index(int pc) { return pc < 16 ? pc - 8 : pc - 9; }
};

extern const Zobrist ZOBRIST;

} // namespace Game
