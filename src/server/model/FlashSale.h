#pragma once

#include "server/model/Player.h"

namespace Server {

/// The few skins that the server offers one player at a time, by the rules of the table's row. An offer
/// is open from the try that makes it until the player takes it, by paying or by videos, or closes it.
class FlashSale {
public:
    FlashSale(World& world, const Player& player);

    bool IsOpen() const { return !Skins().isEmpty(); }
    QList<int> Skins() const;

    /// A try at an offer, after a game won: it may make one when none is open, once for each game won.
    /// Gives whether one is open.
    bool Try();
    void Close();
    /// Ends the open offer, and gives its skins; refuses the request when none is open.
    QList<int> Take();
    /// Ends the open offer as taken, if one is open.
    void EndOffer();

    /// {lastShowTime, lastBuyTime, currentProb}, and the skins of an open offer.
    JObject ToJson() const;

private:
    Row Record() const;
    void Offer(const QList<int>& skins);

    World& _world;
    Player _player;
};

} // namespace Server
