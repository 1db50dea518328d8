#include "engine/TranspositionTable.h"

#include <cassert>
#include <cstdlib>

namespace Game {

using namespace QiyoDef;

namespace {

bool IsWinOrLoss(int vl) {
    return std::abs(vl) > WIN_VALUE;
}

/// Draws and perpetual checks depend on the way the position was reached, not on the position alone.
bool ComesFromRepetition(int vl, const QiyoPosition& pos) {
    return IsWinOrLoss(vl) ? std::abs(vl) <= BAN_VALUE : vl == pos.drawValue();
}

/// The same win or loss, that many plies sooner.
int Sooner(int vl, int plies) {
    if (!IsWinOrLoss(vl))
        return vl;
    return vl > 0 ? vl + plies : vl - plies;
}

} // namespace

TranspositionTable::TranspositionTable(const QiyoPosition& pos, int hashLevel)
    : pos(pos), hashMask((1 << hashLevel) - 1) {
    assert(hashLevel >= 0 && hashLevel <= 30);
}

void TranspositionTable::Clear() {
    hashTable.assign(hashMask + 1, HashData{});
}

int TranspositionTable::probeHash(int vlAlpha, int vlBeta, int depth, int& mv) {
    const HashData& entry = getHashItem();
    if (entry.zobristLock != pos.zobristLock) {
        mv = 0;
        return MISS;
    }
    mv = entry.mv;
    // A mate holds at any depth.
    if (ComesFromRepetition(entry.vl, pos) || (entry.depth < depth && !IsWinOrLoss(entry.vl)))
        return MISS;

    const int vl = Sooner(entry.vl, -pos.distance);
    if ((entry.flag == HASH_BETA && vl < vlBeta) || (entry.flag == HASH_ALPHA && vl > vlAlpha))
        return MISS;
    return vl;
}

void TranspositionTable::recordHash(HashFlag flag, int vl, int depth, int mv) {
    HashData& entry = getHashItem();
    if (entry.depth > depth || (mv == 0 && ComesFromRepetition(vl, pos)))
        return;
    entry = {.depth = static_cast<std::uint8_t>(depth),
             .flag = flag,
             .vl = static_cast<std::int16_t>(Sooner(vl, pos.distance)),
             .mv = mv,
             .zobristLock = pos.zobristLock};
}

} // namespace Game
