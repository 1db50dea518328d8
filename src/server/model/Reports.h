#pragma once

#include "server/base/Params.h"
#include "server/model/World.h"

#include <QHostAddress>

namespace Server {

/// When the game was in use, and by whom: the sessions and events that clients report.
class Reports {
public:
    explicit Reports(World& world) : _world(world) {}

    /// Stores the events of one upload. One that is sent again is stored once; a malformed one is skipped,
    /// since refusing the batch would lose its neighbours too. A batch beyond the hour's share of its
    /// device or its address, or beyond the room left in the store, is refused.
    void Store(const Params& upload, const QHostAddress& from);
    void MarkAlive(const QString& session);

private:
    void StoreEvent(const Params& event, const Params& upload);

    World& _world;
};

} // namespace Server
