#include "server/actions/Actions.h"
#include "server/model/Conversations.h"
#include "server/model/Friends.h"
#include "server/model/PlayerRows.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

Friends MyFriends(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

JArray Rows(Call& call, const std::vector<int>& players) {
    return PlayerRows(call.State, call.Sender.PlayerId).Of(players);
}

QString NameOf(Call& call, int player) {
    return Player(call.State, player).Record().Text("name");
}

void TellAccepted(Call& call, int asker) {
    call.Out.Push(asker, "Friend.OnAccept", {{"name", NameOf(call, call.Sender.PlayerId)}});
}

// The times that the client sends are its own clock's; the server counts by when it showed each list.
JToken RedPoint(Call& call) {
    return JObject{
        {"friend", MyFriends(call).NewSinceSeen()},
        {"request", MyFriends(call).Waiting()},
        {"chat", Conversations(call.State, call.Sender.PlayerId).UnreadSinceSeen()},
    };
}

JToken GetReqList(Call& call) {
    return Rows(call, MyFriends(call).Askers());
}

JToken GetFriendList(Call& call) {
    Friends friends = MyFriends(call);
    friends.MarkSeen();
    return Rows(call, friends.List());
}

// Two players who ask each other are friends: both are told as if the other had accepted.
JToken Request(Call& call) {
    const int other = ExistingPlayer(call, "uid");
    if (MyFriends(call).Ask(other)) {
        TellAccepted(call, other);
        call.Out.Push(call.Sender.PlayerId, "Friend.OnAccept", {{"name", NameOf(call, other)}});
    } else {
        call.Out.Push(other, "Friend.OnRequest");
    }
    return {};
}

JToken Accept(Call& call) {
    const int asker = call.Args.Int("uid", 1);
    MyFriends(call).Accept(asker);
    TellAccepted(call, asker);
    return {};
}

JToken Refuse(Call& call) {
    const int asker = call.Args.Int("uid", 1);
    MyFriends(call).Refuse(asker);
    call.Out.Push(asker, "Friend.onRefuse", {{"name", NameOf(call, call.Sender.PlayerId)}});
    return {};
}

JToken Delete(Call& call) {
    MyFriends(call).Remove(call.Args.Int("uid", 1));
    return {};
}

JToken Recommend(Call& call) {
    call.Args.Int("type", 1, 1);
    return Rows(call, MyFriends(call).Strangers(Rules::Recommendations));
}

} // namespace

std::vector<Action> FriendActions() {
    return {
        {"Friend.RedPoint", RedPoint},
        {"Friend.GetReqList", GetReqList},
        {"Friend.GetFriendList", GetFriendList},
        {"Friend.Request", Request},
        {"Friend.Accept", Accept},
        {"Friend.Refuse", Refuse},
        {"Friend.Delete", Delete},
        {"Friend.Recommend", Recommend},
    };
}

} // namespace Server
