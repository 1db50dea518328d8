#include "game/model/QiyoRecord.h"

#include <algorithm>
#include <span>

namespace Game {

namespace {

// The moves of the game without the history's first entry, which is none.
std::span<const int> PlayedMoves(const QiyoPosition& played) {
    return std::span(played.mvList).subspan(1);
}

} // namespace

std::optional<int> QiyoRecord::NextMove(const QiyoPosition& played) {
    const size_t count = PlayedMoves(played).size();
    if (!MoveList || count >= MoveList->size() || !CheckInMove(played))
        return std::nullopt;
    return (*MoveList)[count];
}

bool QiyoRecord::CheckInMove(const QiyoPosition& played) {
    if (!MoveList)
        return true;
    const std::span<const int> moves = PlayedMoves(played);
    // A move beyond the record's end cannot be the record's.
    return moves.size() <= MoveList->size() &&
           std::ranges::equal(moves, std::span(*MoveList).first(moves.size()));
}

} // namespace Game
