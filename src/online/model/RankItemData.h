#pragma once

#include "social/model/FullPlayerInfo.h"

#include <stdexcept>

namespace UI {

/// One row of a leaderboard: a player with their games, and their place on it.
class RankItemData : public GameClient::FullPlayerInfo {
public:
    RankItemData() = default;
    /// Throws when the row has no place, which makes the whole answer unusable.
    explicit RankItemData(const JObject& json) : FullPlayerInfo(json), index(Place(json)) {}

    /// 1 is first; below 1 the player is not on the board.
    int index = 0;

private:
    static int Place(const JObject& json) {
        if (const std::optional<int> place = json["index"].GetInt())
            return *place;
        throw std::invalid_argument("a leaderboard row has no \"index\"");
    }
};

} // namespace UI
