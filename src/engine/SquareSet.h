#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace Game {

/// A set of squares, one bit each. It spares the position a walk over the whole mailbox to find a
/// side's pieces or its king.
class SquareSet {
public:
    void Toggle(int sq) { _words[sq >> 6] ^= std::uint64_t{1} << (sq & 63); }

    /// The lowest square, or 0 for an empty set.
    int First() const {
        for (int word = 0; word < 4; ++word)
            if (_words[word] != 0)
                return 64 * word + std::countr_zero(_words[word]);
        return 0;
    }

    /// Calls `visit(sq)` for each square in ascending order.
    void ForEach(auto visit) const {
        for (int word = 0; word < 4; ++word)
            for (auto bits = _words[word]; bits != 0; bits &= bits - 1)
                visit(64 * word + std::countr_zero(bits));
    }

    bool operator==(const SquareSet&) const = default;

private:
    std::array<std::uint64_t, 4> _words{};
};

} // namespace Game
