#pragma once

#include <QString>

namespace Game {

/// The kind of an online desk, as the server and the lobby number it. A value from the server may be
/// none of these.
enum class OnlineGameMode {
    Rank = 1,
    Normal5 = 2,
    Normal10 = 3,
    Normal20 = 4,
    Friend = 5,
    SeasonMatch = 6,
    StallGame = 7,
};

/// The member's name, such as "Normal10", which statistics report; the number for any other value.
QString ToString(OnlineGameMode mode);

} // namespace Game
