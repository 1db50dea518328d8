/*
 * Builds the tables that `Around` reads, one entry for each place on a line and each pattern of
 * occupied squares.
 */
#include "engine/Occupancy.h"

namespace Game {

template <int Length>
constexpr Occupancy::ReachTable<Length> Occupancy::MakeReachTable() {
    ReachTable<Length> table{};
    for (int place = 0; place < Length; ++place) {
        for (int bits = 0; bits < 1 << Length; ++bits) {
            const auto walk = [&](int step, std::int8_t(&obstacles)[2]) {
                // From place 4 of 9 with bits 2 and 7 set, the walks store -2, -5 and 3, 5; the
                // second of each is the border. The range test must precede the shift, which
                // cannot take a negative count.
                for (int at = place + step, found = 0; found < 2; at += step)
                    if (at < 0 || at >= Length || (bits >> at & 1) != 0)
                        obstacles[found++] = static_cast<std::int8_t>(at - place);
            };
            walk(-1, table[place][bits].lower);
            walk(1, table[place][bits].higher);
        }
    }
    return table;
}

constinit const Occupancy::ReachTable<9> Occupancy::RANK_REACH = MakeReachTable<9>();
constinit const Occupancy::ReachTable<10> Occupancy::FILE_REACH = MakeReachTable<10>();

} // namespace Game
