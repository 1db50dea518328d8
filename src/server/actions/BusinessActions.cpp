/*
 * Handles purchases paid with the game's own currencies and gifts that are claimed without paying.
 * Each handler first checks that the offer exists and may be taken, then records the claim or
 * takes the price, and gives the items last, so a refusal comes before anything is handed out. The
 * replies carry bag entries read after the change, for the client to show.
 */
#include "server/actions/Actions.h"
#include "server/model/DailyClaim.h"
#include "server/model/Orders.h"
#include "server/model/Rules.h"
#include "server/model/Tally.h"

namespace Server {
namespace {

void ClaimFreeOffer(Call& call, int orderId) {
    // Each free offer has its own tally per player, so claiming one does not delay another.
    Tally claims(call.State, call.Me().Id(), QString("free offer %1").arg(orderId));
    const std::optional<qint64> last = claims.LastTime();
    // The first claim passes at once. With a wait of 600 seconds and a last claim at 1000, the
    // next passes from 1600 on.
    Require(!last || call.State.Now() >= *last + Rules::FreeOfferWaitSeconds, Messages::TooSoon);
    claims.Add();
}

JToken Buy(Call& call) {
    const int orderId = call.Args.Int("OrderID");
    const std::optional<Offer> offer = call.State.Items.FindOffer(orderId);
    // Season and VIP skins have a row in the shop too, but their "currency" is only a label.
    Require(offer && (offer->Currency == Coin || offer->Currency == Bamboo), Messages::NotForSale);

    Bag bag = call.Me().Items();
    // A skin can be owned once; other items may be bought again and add up.
    if (call.State.Items.SkinTypeOf(offer->Item))
        Require(bag.Amount(offer->Item) == 0, Messages::AlreadyOwned);
    if (offer->IsFree())
        ClaimFreeOffer(call, orderId);
    else
        bag.Take(offer->Currency, offer->Price);
    bag.Give(offer->Item, offer->Amount);
    return JObject{{"currency", bag.EntryToJson(offer->Currency)}, {"item", bag.EntryToJson(offer->Item)}};
}

JToken BuyVipPay(Call& call) {
    const std::optional<VipPack> pack = call.State.Items.FindVipPack(call.Args.Int("id"));
    Require(pack.has_value(), Messages::NotForSale);
    Player me = call.Me();
    // The claim's name does not include the pack, so one claim a day covers all packs together.
    DailyClaim(call.State, me.Id(), "vip claim").TakeToday();

    me.ExtendVip(pack->Days);
    JArray totals;
    for (const Reward& reward : pack->Gives) {
        me.Items().Grant(reward);
        // Read after the grant, so this is the new total and not the amount given.
        totals.Add(me.Items().EntryToJson(reward.Item));
    }
    return JObject{{"vip", me.VipSecondsLeft()}, {"rewards", totals}};
}

// For a video, which the server cannot check: once for each player, and not after the offer was paid for.
JToken BuyFirstPay(Call& call) {
    Require(call.Args.Int("id") == 1, Messages::NotForSale);
    Player me = call.Me();
    const auto paid = std::ranges::find(call.State.Items.Products(), Product::FirstPay, &Product::Of);
    // When no product is marked FirstPay, there is no purchase to rule the gift out.
    Require(paid == call.State.Items.Products().end() || Orders(call.State).MayBuy(me, *paid),
            Messages::OfferTaken);
    // Recorded before the rewards, so a second request is refused without giving anything.
    DailyClaim(call.State, me.Id(), Rules::FirstPayClaim).Take(DailyClaim::Ever, Messages::OfferTaken);

    JArray totals;
    for (const Reward& reward : call.State.Items.FirstPayRewards()) {
        me.Items().Grant(reward);
        totals.Add(me.Items().EntryToJson(reward.Item));
    }
    return JObject{{"rewards", totals}, {"firstPayTimes", FirstPayTimes(call.State, me)}};
}

} // namespace

std::vector<Action> BusinessActions() {
    return {{"Business.Buy", Buy}, {"Business.BuyVipPay", BuyVipPay}, {"Business.BuyFirstPay", BuyFirstPay}};
}

} // namespace Server
