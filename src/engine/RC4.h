#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace Game {

/// The RC4 keystream of an all-zero key. It enciphers nothing: it is a reproducible source of bits
/// for the Zobrist tables.
class RC4 {
public:
    constexpr RC4() {
        std::iota(state.begin(), state.end(), std::uint8_t{0});
        std::uint8_t j = 0;
        for (auto& entry : state) {
            j += entry;
            std::swap(entry, state[j]);
        }
    }

    constexpr std::uint8_t nextByte() {
        y += state[++x];
        std::swap(state[x], state[y]);
        return state[(state[x] + state[y]) & 255];
    }

    /// Four bytes, little-endian.
    constexpr std::int32_t nextLong() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8)
            bits |= std::uint32_t{nextByte()} << shift;
        return static_cast<std::int32_t>(bits);
    }

private:
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::array<std::uint8_t, 256> state{};
};

} // namespace Game
