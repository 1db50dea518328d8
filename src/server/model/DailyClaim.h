#pragma once

#include "server/base/Messages.h"
#include "server/model/World.h"

namespace Server {

/// What a player may have or do once a day, such as a daily gift, under a key of its own: "sign-in", or
/// "report 10002" for one a day for each pair. An action takes the claim in its transaction, so that a
/// request that is refused later still leaves it free. What a player may have only once ever, such as the
/// first-pay offer, is claimed for the day `Ever`.
class DailyClaim {
public:
    static constexpr int Ever = -1;

    DailyClaim(World& world, int player, QString key)
        : _world(world), _player(player), _key(std::move(key)) {}

    /// Refuses the request with `otherwise` when the claim of that day is already taken.
    void Take(int day, const Message& otherwise = Messages::DailyLimit);
    void TakeToday(const Message& otherwise = Messages::DailyLimit) { Take(_world.Today(), otherwise); }
    bool IsTaken(int day) const;
    bool IsTakenToday() const { return IsTaken(_world.Today()); }

private:
    World& _world;
    int _player;
    QString _key;
};

} // namespace Server
