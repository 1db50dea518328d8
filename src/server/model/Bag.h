#pragma once

#include "server/model/World.h"

namespace Server {

/// What one player owns, and which skins they use.
class Bag {
public:
    Bag(World& world, int player) : _world(world), _player(player) {}

    void FillForNewPlayer();

    int Amount(int item) const;
    /// Gives the new amount. Refuses the request when the bag would overflow.
    int Give(int item, int count);
    /// As Give, for a gift of some table: a skin is had once, so it comes only to a player who lacks it.
    int Grant(const Reward& reward);
    /// Gives the new amount. Refuses the request when there is not enough.
    int Take(int item, int count);
    /// Moves the coins to the total that the client reports: down freely, up only as far as the rules
    /// allow. Gives the total that now holds.
    int AcceptCoinTotal(qint64 reported);

    /// {"id", "amount"}
    JObject EntryToJson(int item) const;
    /// Every entry, under its id.
    JObject ToJson() const;

    void UseSkin(int item);
    /// The item in use for each kind of skin.
    JObject SkinsToJson() const;

private:
    int Store(int item, int amount);

    World& _world;
    int _player;
};

} // namespace Server
