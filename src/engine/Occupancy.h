#pragma once

#include "engine/QiyoUtil.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Game {

/// Which squares of each rank and file hold a piece, as bits. It tells what a rook or cannon runs into
/// without walking there, and walking is most of the cost of the check test.
class Occupancy {
public:
    /// The first two obstacles along a line. Border squares count as obstacles, so both always exist;
    /// the mailbox holds 0 for them, which no caller mistakes for a piece.
    struct Blockers {
        int first;
        int second;
    };

    Occupancy() {
        _ranks.fill(Border(QiyoDef::FILE_LEFT, QiyoDef::FILE_RIGHT));
        _files.fill(Border(QiyoDef::RANK_TOP, QiyoDef::RANK_BOTTOM));
    }

    void Toggle(int sq) {
        const int x = QiyoUtil::FILE_X(sq), y = QiyoUtil::RANK_Y(sq);
        _ranks[y] ^= 1 << x;
        _files[x] ^= 1 << y;
    }

    /// What lies ahead of a playable square in each direction of KING_DELTA.
    std::array<Blockers, 4> Around(int sq) const {
        const int x = QiyoUtil::FILE_X(sq), y = QiyoUtil::RANK_Y(sq);
        return {Before(_files[x], y, sq, 16), Before(_ranks[y], x, sq, 1), After(_ranks[y], x, sq, 1),
                After(_files[x], y, sq, 16)};
    }

    bool operator==(const Occupancy&) const = default;

private:
    static std::uint16_t Border(int first, int last) {
        return static_cast<std::uint16_t>(~((2 << last) - (1 << first)));
    }

    // `sq` is bit `at` of `line`, and neighbouring bits are `step` squares apart.
    static Blockers Before(std::uint32_t line, int at, int sq, int step) {
        const std::uint32_t ahead = line << (32 - at);
        const int first = std::countl_zero(ahead);
        const int second = std::countl_zero(ahead ^ (0x80000000u >> first));
        return {sq - (first + 1) * step, sq - (second + 1) * step};
    }

    static Blockers After(std::uint32_t line, int at, int sq, int step) {
        const std::uint32_t ahead = line >> (at + 1);
        const int first = std::countr_zero(ahead);
        const int second = std::countr_zero(ahead & (ahead - 1));
        return {sq + (first + 1) * step, sq + (second + 1) * step};
    }

    std::array<std::uint16_t, 16> _ranks;
    std::array<std::uint16_t, 16> _files;
};

} // namespace Game
