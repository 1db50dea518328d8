#pragma once

#include "server/model/Player.h"

#include <set>

namespace Server {

/// The orders of the platform service: one unit of a product for one player, created, then paid once by
/// its token, then delivered once on the game socket.
class Orders {
public:
    enum State { Created = 1, Paid = 2, Delivered = 3 };

    struct Receipt {
        QString Id;
        /// Pays it once. Only its digest is kept.
        QString PayToken;
    };

    explicit Orders(World& world) : _world(world) {}

    /// Whether the player may buy the product now: once-only products, and the flash sale, which only
    /// its open offer makes buyable, are refused once a paid order stands for them.
    bool MayBuy(const Player& player, const Product& product);
    /// Refuses the request unless the player may buy it now. The prices are the product's.
    Receipt Create(const Player& player, const Product& product);
    /// Refuses the request unless the token is the one of a created order, and the player may still buy it.
    void Pay(const QString& id, const QString& payToken);
    /// Gives the goods of every paid order of the player, and marks them delivered. Gives the items
    /// whose amounts changed.
    std::set<int> Deliver(Player& player);
    /// The payloads of the paid orders that wait for delivery.
    JArray Waiting(const Player& player);
    /// Whether the player has had the product delivered.
    bool HasHad(const Player& player, int product);

private:
    std::set<int> Apply(Player& player, const Product& product, const QString& skins);

    World& _world;
};

} // namespace Server
