#pragma once

namespace Game {

/// How a game ended. Travels as this integer in desks, moves and results; a value from the server may
/// be none of these.
enum class GameResult {
    None = 0,
    Mate = 1,
    Draw = 2,
    Timeout = 3,
    GiveUp = 4,
    Leave = 5,
};

} // namespace Game
