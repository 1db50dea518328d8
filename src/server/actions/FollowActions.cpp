/*
 * Lets the caller follow and unfollow players and lists both sides of that relation. Listing the
 * fans also marks them as seen, which is what the count of new fans starts from.
 */
#include "server/actions/Actions.h"
#include "server/model/Follows.h"
#include "server/model/PlayerRows.h"

namespace Server {
namespace {

Follows MyFollows(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

JToken Follow(Call& call) {
    MyFollows(call).Follow(ExistingPlayer(call, "uid"));
    return {};
}

JToken UnFollow(Call& call) {
    // The id need only be positive here, whereas following asks for an existing player.
    MyFollows(call).Unfollow(call.Args.Int("uid", 1));
    return {};
}

JToken GetList(Call& call) {
    return PlayerRows(call.State, call.Sender.PlayerId).Of(MyFollows(call).Following());
}

JToken GetFollowList(Call& call) {
    Follows follows = MyFollows(call);
    const std::vector<Follows::Fan> fans = follows.Fans();
    std::vector<int> ids;
    for (const Follows::Fan& fan : fans)
        ids.push_back(fan.Player);
    const JArray rows = PlayerRows(call.State, call.Sender.PlayerId).Of(ids);
    // Rows and fans are paired by index, so PlayerRows has to give one row for each id, in the
    // order asked.
    for (int index = 0; index < rows.Count(); ++index)
        rows[index].AsObject()["followTime"] = fans[index].Since;
    follows.MarkFansSeen();
    return rows;
}

// The client's time is its own clock's: the server counts from when it last listed the fans.
JToken GetNewFollowCount(Call& call) {
    return MyFollows(call).NewFans();
}

} // namespace

std::vector<Action> FollowActions() {
    return {
        {"Follow.Follow", Follow},
        {"Follow.UnFollow", UnFollow},
        {"Follow.GetList", GetList},
        {"Follow.GetFollowList", GetFollowList},
        {"Follow.GetNewFollowCount", GetNewFollowCount},
    };
}

} // namespace Server
