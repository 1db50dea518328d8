#include "server/actions/Actions.h"
#include "server/model/DailyClaim.h"
#include "server/model/Orders.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

// The request names a player, the platform's app and the package: the socket's login alone says who it is.
JToken GetPayOrderResult(Call& call) {
    Player me = call.Me();
    JArray totals;
    for (const int item : Orders(call.State).Deliver(me))
        totals.Add(me.Items().EntryToJson(item));
    return JObject{{"rewards", totals},
                   {"vip", me.VipSecondsLeft()},
                   {"removeAdv", me.AdFreeSecondsLeft()},
                   {"firstPayTimes", FirstPayTimes(call.State, me)}};
}

} // namespace

int FirstPayTimes(World& world, const Player& player) {
    return DailyClaim(world, player.Id(), Rules::FirstPayClaim).IsTaken(DailyClaim::Ever) ? 1 : 0;
}

std::vector<Action> COrderActions() {
    return {{"COrder.GetPayOrderResult", GetPayOrderResult}};
}

} // namespace Server
