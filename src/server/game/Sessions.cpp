/*
 * Remembers the latest connection of each player, and counts it only while it still carries that
 * player's id.
 */
#include "server/game/Sessions.h"

#include "server/base/Messages.h"

namespace Server {

void Sessions::LogIn(Connection& connection, int player) {
    if (Connection* before = Find(player); before && before != &connection)
        before->Kill(Messages::LoggedInElsewhere);
    // A repeated login on the same connection must not add a second handler.
    const bool again = _latest.value(player) == &connection;
    connection.PlayerId = player;
    _latest[player] = &connection;
    if (!again) {
        // By now the QPointer to this connection is null, so Find succeeds only when the player
        // has a newer one.
        QObject::connect(&connection, &QObject::destroyed, [this, player] {
            if (!Find(player))
                WentOffline(player);
        });
    }
}

Connection* Sessions::Find(int player) const {
    Connection* connection = _latest.value(player);
    return connection && connection->PlayerId == player ? connection : nullptr;
}

} // namespace Server
