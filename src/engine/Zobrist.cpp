/*
 * Builds the hash tables at compile time from a single RC4 stream, so the order of draws below
 * decides each value.
 */
#include "engine/Zobrist.h"

#include "engine/RC4.h"

namespace Game {

constexpr Zobrist ZOBRIST = [] {
    RC4 rc4;
    const auto draw = [&rc4](std::int32_t& key, std::int32_t& lock) {
        key = rc4.nextLong();
        // Discarded, yet it advances the stream: without it the lock and all later values change.
        rc4.nextLong();
        lock = rc4.nextLong();
    };

    Zobrist tables{};
    draw(tables.PreGen_zobristKeyPlayer, tables.PreGen_zobristLockPlayer);
    for (int piece = 0; piece < 14; ++piece)
        for (int sq = 0; sq < 256; ++sq)
            draw(tables.PreGen_zobristKeyTable[piece][sq], tables.PreGen_zobristLockTable[piece][sq]);
    return tables;
}();

} // namespace Game
