#pragma once

#include "server/model/World.h"

namespace Server {

/// A player's seconds online in the game's day: from each login to the close of its connection.
class OnlineTime {
public:
    OnlineTime(World& world, int player) : _world(world), _player(player) {}

    /// At a login. A player who is still online from another connection goes on counting from before.
    void Begin();
    /// When the player's last connection has closed.
    void End();
    /// Today's seconds, the running connection's included.
    qint64 Today() const;

    /// Ends every count, when the server stops.
    static void EndAll(World& world);
    /// Forgets the counts that a server left running when it died: when they ended is not known.
    static void DropRunning(World& world);

private:
    World& _world;
    int _player;
};

} // namespace Server
