#pragma once

#include "game/model/DeskPlayerInfo.h"
#include "game/model/GameResult.h"
#include "game/model/GameState.h"
#include "game/model/OnlineGameMode.h"

#include <optional>
#include <vector>

namespace Game {

/// A desk as the server reports it.
class DeskInfo {
public:
    /// Throws the JSON type error unless "id", "state", "mode" and "watcher" are numbers and "moveList",
    /// when it is an array, holds only numbers. The other keys take their defaults.
    explicit DeskInfo(const JObject& json);

    int id;
    GameState state;
    OnlineGameMode mode;
    /// The number of spectators.
    int watcher;
    std::optional<DeskPlayerInfo> myPlayer;
    std::optional<DeskPlayerInfo> oppPlayer;
    /// The moves played so far, when the server sent them.
    std::optional<std::vector<int>> moveList;
    GameResult result;
    /// The side that won; -1 for none.
    int winner;
    /// The stored game's id; 0 for none.
    int recordID;
};

} // namespace Game
