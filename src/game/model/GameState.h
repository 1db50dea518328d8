#pragma once

namespace Game {

/// Where a desk, or the game on the board, stands. A value from the server may be none of these.
enum class GameState {
    Prepare = 1,
    Playing = 2,
    End = 3,
};

} // namespace Game
