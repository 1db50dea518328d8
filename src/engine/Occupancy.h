#pragma once

#include "engine/QiyoUtil.h"

#include <array>
#include <cstdint>

namespace Game {

/// Which squares of each rank and file hold a piece, as bits. It tells by one look-up what a rook or
/// cannon runs into, where walking there would be most of the cost of the check test.
class Occupancy {
public:
    /// The first two obstacles along a line. Border squares count as obstacles, so both always exist;
    /// the mailbox holds 0 for them, which no caller mistakes for a piece.
    struct Blockers {
        int first;
        int second;
    };

    void Toggle(int sq) {
        const int x = QiyoUtil::FILE_X(sq), y = QiyoUtil::RANK_Y(sq);
        _ranks[y] ^= 1 << x;
        _files[x] ^= 1 << y;
    }

    /// What lies ahead of a playable square in each direction of KING_DELTA, once `mv` (or 0) is made.
    std::array<Blockers, 4> Around(int sq, int mv = 0) const {
        using QiyoUtil::FILE_X, QiyoUtil::RANK_Y, QiyoUtil::SAME_FILE, QiyoUtil::SAME_RANK;
        const int x = FILE_X(sq), y = RANK_Y(sq);
        int rank = _ranks[y], file = _files[x];
        if (mv != 0) {
            const int sqSrc = QiyoUtil::SRC(mv), sqDst = QiyoUtil::DST(mv);
            rank ^= SAME_RANK(sq, sqSrc) << FILE_X(sqSrc);
            file ^= SAME_FILE(sq, sqSrc) << RANK_Y(sqSrc);
            rank |= SAME_RANK(sq, sqDst) << FILE_X(sqDst);
            file |= SAME_FILE(sq, sqDst) << RANK_Y(sqDst);
        }
        const Reach across = RANK_REACH[x - QiyoDef::FILE_LEFT][rank >> QiyoDef::FILE_LEFT];
        const Reach along = FILE_REACH[y - QiyoDef::RANK_TOP][file >> QiyoDef::RANK_TOP];
        return {{{sq + 16 * along.lower[0], sq + 16 * along.lower[1]},
                 {sq + across.lower[0], sq + across.lower[1]},
                 {sq + across.higher[0], sq + across.higher[1]},
                 {sq + 16 * along.higher[0], sq + 16 * along.higher[1]}}};
    }

    bool operator==(const Occupancy&) const = default;

private:
    /// The signed number of steps to the first and second obstacle, each way along a line.
    struct Reach {
        std::int8_t lower[2];
        std::int8_t higher[2];
    };

    /// By a place on a line of `Length` squares, then by the line's bits.
    template <int Length>
    using ReachTable = std::array<std::array<Reach, 1 << Length>, Length>;

    template <int Length>
    static constexpr ReachTable<Length> MakeReachTable();

    static const ReachTable<9> RANK_REACH;
    static const ReachTable<10> FILE_REACH;

    std::array<std::uint16_t, 16> _ranks{};
    std::array<std::uint16_t, 16> _files{};
};

} // namespace Game
