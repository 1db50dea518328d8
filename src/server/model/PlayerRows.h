#pragma once

#include "framework/json/Json.h"
#include "server/model/World.h"

namespace Server {

/// Players as one player sees them in lists and on their card: the public profile, whether they are online
/// and at which running game, their fans and place on the leaderboard, and whether they are the viewer's
/// friends and followed by the viewer. Never a device, a token or a location.
class PlayerRows {
public:
    PlayerRows(World& world, int viewer) : _world(world), _viewer(viewer) {}

    /// In the order given, without the ids of no player; one query however many there are.
    JArray Of(const std::vector<int>& players) const;
    /// Nothing when there is no such player.
    std::optional<JObject> One(int player) const;

private:
    World& _world;
    int _viewer;
};

/// The ids in the first column of the rows.
std::vector<int> Ids(const std::vector<Row>& rows, const char* column = "id");

} // namespace Server
