#pragma once

#include "server/model/World.h"

namespace Server {

/// Counts something that a player does, for daily limits and waiting times.
class Tally {
public:
    Tally(World& world, int player, QString name) : _world(world), _player(player), _name(std::move(name)) {}

    int Today() const;
    /// Unix seconds; nothing when it never happened.
    std::optional<qint64> LastTime() const;
    void Add(int count = 1);
    /// Adds one, or refuses the request when today's limit is reached.
    void AddWithin(int dailyLimit);

private:
    World& _world;
    int _player;
    QString _name;
};

} // namespace Server
