/*
 * Sells coins, props and skins against the asking player's bag. Each handler finds its offer by
 * the id in the request, refuses with Require what is not for sale, takes the price, if there is
 * one, before giving the goods, and answers with balances read after both steps.
 */
#include "server/actions/Actions.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

// The older shop. Its requests carry the client's coin total, which is never read: the prices are the
// server's copies of the shop's tables.

namespace Server {
namespace {

JObject Balances(const Bag& bag) {
    return {{"bamboo", bag.Amount(Bamboo)}, {"coin", bag.Amount(Coin)}};
}

JToken BuyCoinItem(Call& call) {
    const std::optional<CoinPack> pack = call.State.Items.FindCoinPack(call.Args.Int("orderId"));
    Require(pack.has_value(), Messages::NotForSale);
    Bag bag = call.Me().Items();
    if (pack->IsFree()) {
        Tally claims(call.State, call.Me().Id(), "free coin pack");
        const std::optional<qint64> last = claims.LastTime();
        // A first claim has no last time and passes at once. With a wait of 60 seconds, say, a
        // claim at 1000 lets the next one pass from 1060 on.
        Require(!last || call.State.Now() >= *last + Rules::FreeOfferWaitSeconds, Messages::TooSoon);
        claims.Add();
    } else {
        bag.Take(Bamboo, pack->Cost);
    }
    bag.Give(Coin, pack->Coins);
    return Balances(bag);
}

JToken BuyProp(Call& call) {
    const std::optional<PropOffer> offer = call.State.Items.FindPropOffer(call.Args.Int("orderId"));
    Require(offer.has_value(), Messages::NotForSale);
    Require(offer->Item != 0, Messages::SoldForMoney);
    // A row for a video would give nothing.
    Require(offer->Price > 0 && (offer->Currency == Coin || offer->Currency == Bamboo), Messages::NotForSale);
    Bag bag = call.Me().Items();
    bag.Take(offer->Currency, offer->Price);
    bag.Give(offer->Item, offer->Count);
    JObject reply = Balances(bag);
    reply["prop"] = bag.EntryToJson(offer->Item);
    return reply;
}

JToken BuySkin(Call& call) {
    const int skin = call.Args.Int("skinId");
    const std::optional<Offer> offer = call.State.Items.FindSkinOffer(skin);
    Require(offer && (offer->Currency == Coin || offer->Currency == Bamboo), Messages::NotForSale);
    Bag bag = call.Me().Items();
    // A skin is held at most once, so owning it refuses the purchase before the price is taken.
    Require(bag.Amount(skin) == 0, Messages::AlreadyOwned);
    // A skin may be free, unlike a prop: a price of 0 or below takes 0.
    bag.Take(offer->Currency, std::max(offer->Price, 0));
    bag.Give(skin, 1);
    JObject reply = Balances(bag);
    reply["skin"] = bag.EntryToJson(skin);
    return reply;
}

} // namespace

std::vector<Action> ShopActions() {
    return {{"Shop.BuyCoinItem", BuyCoinItem}, {"Shop.BuyProp", BuyProp}, {"Shop.BuySkin", BuySkin}};
}

} // namespace Server
