/*
 * Turns an online mode into the name of its member through a plain switch.
 */
#include "game/model/OnlineGameMode.h"

namespace Game {

QString ToString(OnlineGameMode mode) {
    switch (mode) {
    case OnlineGameMode::Rank:
        return "Rank";
    case OnlineGameMode::Normal5:
        return "Normal5";
    case OnlineGameMode::Normal10:
        return "Normal10";
    case OnlineGameMode::Normal20:
        return "Normal20";
    case OnlineGameMode::Friend:
        return "Friend";
    case OnlineGameMode::SeasonMatch:
        return "SeasonMatch";
    case OnlineGameMode::StallGame:
        return "StallGame";
    }
    // Reached by a number outside the members, as the switch has no default: 9 gives "9".
    return QString::number(static_cast<int>(mode));
}

} // namespace Game
