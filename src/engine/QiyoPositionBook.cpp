// Looking a position up in the opening book.
#include "engine/QiyoPosition.h"

#include <algorithm>

namespace Game {

using namespace QiyoDef;
using namespace QiyoUtil;

// Re-adding each piece through `AddPiece` builds the mirrored board's own hashes, so its lock can
// be looked up. Column 3 becomes 14 - 3 = 11.
QiyoPosition QiyoPosition::mirror() const {
    QiyoPosition mirrored;
    for (const SquareSet& side : _pieces)
        side.ForEach([&](int sq) { mirrored.AddPiece(MIRROR_SQUARE(sq), squares[sq], ADD_PIECE); });
    if (sdPlayer == 1)
        mirrored.ChangeSide();
    mirrored.SetIrrev();
    return mirrored;
}

int QiyoPosition::binarySearch(BookTable table, std::int32_t vl) {
    // Needs a table sorted by ascending signed lock. Landing on the first equal row lets
    // `bookMove` read the rest by scanning forward.
    const auto row = std::ranges::lower_bound(table, vl, {}, &BookRow::lock);
    return row != table.end() && row->lock == vl ? static_cast<int>(row - table.begin()) : -1;
}

int QiyoPosition::bookMove(BookTable table, const RandomSource& random) const {
    int first = binarySearch(table, zobristLock);
    const bool mirrored = first < 0;
    if (mirrored)
        first = binarySearch(table, mirror().zobristLock);
    if (first < 0)
        return 0;

    // Another position may share the lock, so its rows have to be weeded out.
    std::vector<BookRow> choices;
    int totalWeight = 0;
    for (BookRow row : table.subspan(first)) {
        if (row.lock != table[first].lock)
            break;
        // Rows found through the mirror image describe its board, so they are turned back before
        // being tested on this one.
        if (mirrored && MoveInBoard(row.mv))
            row.mv = MIRROR_MOVE(row.mv);
        if (legalMove(row.mv)) {
            choices.push_back(row);
            totalWeight += row.weight;
        }
    }
    // Also covers matching rows that all weigh 0, so no draw is made from an empty range.
    if (totalWeight == 0)
        return 0;

    // With weights 3 and 5, ticket 2 picks the first move; ticket 4 drops to 1, then to -4, and
    // picks the second.
    int ticket = random(totalWeight);
    for (const BookRow& choice : choices)
        if ((ticket -= choice.weight) < 0)
            return choice.mv;
    return 0;
}

} // namespace Game
