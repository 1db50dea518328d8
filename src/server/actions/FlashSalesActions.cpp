#include "server/actions/Actions.h"
#include "server/model/FlashSale.h"

namespace Server {
namespace {

JToken Query(Call& call) {
    return FlashSale(call.State, call.Me()).ToJson();
}

JToken Show(Call& call) {
    FlashSale sale(call.State, call.Me());
    const bool open = sale.Try();
    JObject reply = sale.ToJson();
    reply["canShow"] = open;
    return reply;
}

// The server cannot tell that the videos were watched: an offer is taken this way once, and the next comes
// only after its waits.
JToken GetAdReward(Call& call) {
    FlashSale sale(call.State, call.Me());
    Bag bag = call.Me().Items();
    JArray totals;
    for (const int skin : sale.Take()) {
        bag.Grant({skin, 1});
        totals.Add(bag.EntryToJson(skin));
    }
    return JObject{{"lastBuyTime", sale.ToJson()["lastBuyTime"]}, {"rewards", totals}};
}

JToken Close(Call& call) {
    FlashSale(call.State, call.Me()).Close();
    return {};
}

} // namespace

std::vector<Action> FlashSalesActions() {
    return {{"FlashSales.Query", Query},
            {"FlashSales.Show", Show},
            {"FlashSales.GetAdReward", GetAdReward},
            {"FlashSales.Close", Close}};
}

} // namespace Server
