#pragma once

#include "server/game/Connection.h"

#include <QHash>
#include <QPointer>

namespace Server {

/// Who is online, and on which connection. A player has at most one.
class Sessions {
public:
    /// The connection that the player had before is killed.
    void LogIn(Connection& connection, int player);
    /// Null when the player is offline.
    Connection* Find(int player) const;

    /// Called when a player's last connection has closed.
    std::function<void(int player)> WentOffline = [](int) {};

private:
    QHash<int, QPointer<Connection>> _latest;
};

} // namespace Server
