/*
 * Turns a reply's array into shared player records, keeping its order; an entry counts only when
 * it is an object whose "id" is above 0.
 */
#include "social/model/PlayerRow.h"

#include "toolkit/Log.h"

namespace GameClient {

std::vector<PlayerRow> ReadPlayerRows(const JToken& reply) {
    std::vector<PlayerRow> rows;
    for (const JToken& item : reply.OptArray()) {
        const std::optional<JObject> row = item.GetObject();
        if (row && (*row)["id"].GetInt().value_or(0) > 0)
            rows.push_back(std::make_shared<FullPlayerInfo>(*row));
        else
            Toolkit::Log::Error("A player's row without the player is left out: {0}", item.ToJsonString());
    }
    return rows;
}

} // namespace GameClient
