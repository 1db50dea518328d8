#pragma once

#include "framework/json/Json.h"

namespace GameClient {

/// Any player, as lists, desks, records and chats name one.
class PlayerInfo {
public:
    static constexpr int NoPlayer = -1;

    PlayerInfo() = default;
    explicit PlayerInfo(const JObject& json);

    /// Without the season score.
    JObject ToJson() const;

    int ID = 0;
    QString Name;
    /// The number of a built-in avatar, or the address of a picture.
    JToken Avatar;
    // The scores of ranked games, of normal games and of the season.
    std::optional<int> RScore;
    std::optional<int> NScore;
    std::optional<int> SScore;
};

} // namespace GameClient
