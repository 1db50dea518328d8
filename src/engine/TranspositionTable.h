#pragma once

#include "engine/QiyoPosition.h"

#include <cstdint>
#include <vector>

namespace Game {

/// What a stored score says about the true one.
enum HashFlag : std::uint8_t {
    HASH_ALPHA = 1, ///< An upper bound.
    HASH_BETA = 2,  ///< A lower bound.
    HASH_PV = 3,    ///< Exact.
};

/// What the search found out about one position.
struct HashData {
    std::uint8_t depth = 0;
    HashFlag flag{};
    std::int16_t vl = 0; ///< A mate is counted from this position, not from the root.
    int mv = 0;
    std::int32_t zobristLock = 0;
};

/// Remembers results within one search, so that a position reached again is not searched again.
/// Every operation is about the position that `pos` holds at the time.
class TranspositionTable {
public:
    /// The answer of `probeHash` when the position has to be searched.
    static constexpr int MISS = -QiyoDef::MATE_VALUE;

    /// A table of 2^hashLevel entries, allocated by the first `Clear`.
    TranspositionTable(const QiyoPosition& pos, int hashLevel);

    void Clear();

    /// The stored score if it settles a search of this window and depth, else MISS. `mv` gets the
    /// stored move, or 0, either way.
    int probeHash(int vlAlpha, int vlBeta, int depth, int& mv);

    /// Replaces the whole entry, or leaves it untouched when it is deeper or the score is not worth keeping.
    void recordHash(HashFlag flag, int vl, int depth, int mv);

private:
    HashData& getHashItem() { return hashTable[pos.zobristKey & hashMask]; }

    const QiyoPosition& pos;
    int hashMask;
    std::vector<HashData> hashTable;
};

} // namespace Game
