#pragma once

#include "framework/json/Json.h"

#include <algorithm>

namespace GameClient {

/// The season lobby as the server tells it ("Season.Clear"). Every member has a default, so that a short
/// answer still shows what it has.
struct SeasonLobby {
    explicit SeasonLobby(const JObject& reply)
        : last(reply["last"].OptInt(-1)), cur(std::max(reply["cur"].OptInt(0), 0)),
          remain(std::max(reply["remain"].OptInt(0), 0)), curId(reply["curId"].OptInt(0)),
          ticket(std::clamp(reply["ticket"].OptInt(0), 0, 99)), rewards(reply["rewards"].OptArray()) {}

    /// The final score of the season that the server has just settled; below 0 when there is none.
    int last;
    int cur;
    /// Days left of the season, today's included.
    int remain;
    int curId;
    int ticket;
    /// The new totals of what the settlement paid: {id, amount}.
    JArray rewards;
};

} // namespace GameClient
