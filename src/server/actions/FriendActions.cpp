/*
 * Handles what players do with each other: friend requests, follows, private chat, coin gifts and
 * invitations to a battle. The caller is known from the login, and a model object made for that
 * player does the storing. Handlers that concern another player then push an event to that player,
 * after the change is made, so that a refused request tells nobody. The lists of friends, fans and
 * conversations mark their contents as seen, which resets the counts behind the client's red
 * points.
 */
#include "server/actions/Actions.h"
#include "server/model/Conversations.h"
#include "server/model/DailyClaim.h"
#include "server/model/Desk.h"
#include "server/model/Follows.h"
#include "server/model/Friends.h"
#include "server/model/Invitations.h"
#include "server/model/Nicknames.h"
#include "server/model/PlayerRows.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

// Friends and their requests

Friends MyFriends(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

JArray Rows(Call& call, const std::vector<int>& players) {
    return PlayerRows(call.State, call.Sender.PlayerId).Of(players);
}

QString NameOf(Call& call, int player) {
    return Player(call.State, player).Record().Text("name");
}

// The name sent is the caller's: the asker learns who accepted.
void TellAccepted(Call& call, int asker) {
    call.Out.Push(asker, "Friend.OnAccept", {{"name", NameOf(call, call.Sender.PlayerId)}});
}

// The times that the client sends are its own clock's; the server counts by when it showed each list.
JToken RedPoint(Call& call) {
    // Only reads: the marks move when GetFriendList, GetChatListNew and the like are called, so
    // asking again gives the same counts.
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
    // From here on NewSinceSeen counts afresh, which clears the friend count of RedPoint.
    friends.MarkSeen();
    return Rows(call, friends.List());
}

// Two players who ask each other are friends: both are told as if the other had accepted.
JToken Request(Call& call) {
    const int other = ExistingPlayer(call, "uid");
    // True means that the other had already asked, so the friendship now stands and each side gets
    // the other's name. Otherwise the request waits and only the other is told.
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
    // Comes before the push, so an error here keeps the asker from hearing of a friendship that
    // was not made.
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
    // Read for its check alone: a type other than 1 is refused, and the value is not used.
    call.Args.Int("type", 1, 1);
    return Rows(call, MyFriends(call).Strangers(Rules::Recommendations));
}

// Follows

Follows MyFollows(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

JToken Follow(Call& call) {
    MyFollows(call).Follow(ExistingPlayer(call, "uid"));
    return {};
}

JToken UnFollow(Call& call) {
    // The player is not looked up, unlike in Follow; a positive id is enough.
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
    // Each row gets the time of the fan at the same index, so the rows must come back complete and
    // in the order of `ids`.
    for (int index = 0; index < rows.Count(); ++index)
        rows[index].AsObject()["followTime"] = fans[index].Since;
    // Follows the reading of the fans, and sets the point from which GetNewFollowCount counts.
    follows.MarkFansSeen();
    return rows;
}

// The client's time is its own clock's: the server counts from when it last listed the fans.
JToken GetNewFollowCount(Call& call) {
    return MyFollows(call).NewFans();
}

// Private chat and gifts

Conversations Mine(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

/// The message as its recipient sees it, with its sender; `type` 1 for a mail, else 0.
void TellRecipient(Call& call, int recipient, int message, int type) {
    // A recipient who is not connected gets no push here. The message is stored before this is
    // called. The connection also tells which language the text is for.
    const Connection* connection = call.Online.Find(recipient);
    if (!connection)
        return;
    JObject push = Conversations(call.State, recipient).MessageOf(message, connection->Speaks);
    const Row me = call.Me().Record();
    push["user"] =
        JObject{{"id", call.Sender.PlayerId}, {"name", me.Text("name")}, {"avatar", me.Int("avatar")}};
    push["type"] = type;
    call.Out.Push(recipient, "Friend.OnRecvChat", push);
}

int Friend(Call& call) {
    // The player must exist before the friendship is looked up, so an unknown id and a stranger
    // are refused for different reasons.
    const int other = ExistingPlayer(call, "uid");
    Require(Friends(call.State, call.Sender.PlayerId).With(other), Messages::NotFriends);
    return other;
}

/// A message's id is sent as a text of digits.
qint64 MessageId(Call& call) {
    // At most 18 digits fit a qint64 with room to spare. Comparing with the number written out
    // again admits one spelling per id: "007" parses as 7 but is written "7", so it is refused.
    const QString text = call.Args.Text("id", 1, 18);
    bool valid = false;
    const qint64 id = text.toLongLong(&valid);
    Require(valid && id > 0 && text == QString::number(id));
    return id;
}

// The client's time is its own clock's: the server counts from when it last listed the conversations.
JToken GetChatListNew(Call& call) {
    Conversations conversations = Mine(call);
    // Resets the chat count that RedPoint shows.
    conversations.MarkSeen();
    return conversations.List(call.Sender.Speaks);
}

JToken CloseChat(Call& call) {
    Mine(call).Close(call.Args.Int("uid", 1));
    return {};
}

JToken GetChatDetail(Call& call) {
    return Mine(call).Open(ExistingPlayer(call, "uid"), call.Sender.Speaks);
}

JToken SendMsg(Call& call) {
    const int other = Friend(call);
    const QString text = call.Args.Text("msg", 1, Rules::MaxChatLength, Messages::BadChatMessage);
    Require(IsPlainText(text), Messages::BadChatMessage);
    Conversations conversations = Mine(call);
    // The message is stored once and then rendered twice: for the recipient in the language of
    // that connection, and for the reply in the sender's.
    const int message = conversations.Send(other, text);
    TellRecipient(call, other, message, 0);
    return conversations.MessageOf(message, call.Sender.Speaks);
}

JToken SendCoin(Call& call) {
    const int other = Friend(call);
    // The friend's id is part of the claim's name, as in "coin gift 42", so the limit is one gift
    // a day for each friend and not one in all. The claim is taken before the mail is made, so a
    // second gift on the same day leaves no mail.
    DailyClaim(call.State, call.Sender.PlayerId, QString("coin gift %1").arg(other))
        .TakeToday(Messages::GiftSentToday);
    const int mail = Mine(call).SendGift(other, Rules::FriendGiftCoins);
    TellRecipient(call, other, mail, 1);
    // A second event without data, sent besides the chat message and also when TellRecipient found
    // no connection.
    call.Out.Push(other, "Friend.OnReceiveCoin");
    return {};
}

// The sender that the client names is not needed: the mail knows its own.
JToken GetCoin(Call& call) {
    // Claim settles how many coins the mail holds, so the client sends no amount.
    const int coins = Mine(call).Claim(MessageId(call));
    return JObject{{"coin", call.Me().Items().Give(Coin, coins)}};
}

// Friend battles

/// What the invitee's dialog shows of the inviter.
JObject Inviter(Call& call) {
    // Copies the named keys only, so the rest of the caller's profile is not sent to the invitee.
    const JObject profile = call.Me().ProfileToJson();
    JObject inviter;
    for (const char* key : {"id", "name", "avatar", "rScore", "nScore"})
        inviter[key] = profile[key];
    return inviter;
}

// The inviter waits at a desk of its own, which replaces any other seat and any older invitation.
JToken InviteBattle(Call& call) {
    const int me = call.Sender.PlayerId;
    const int other = ExistingPlayer(call, "uid");
    Require(other != me, Messages::NotToYourself);
    Require(call.State.IsOnline(other), Messages::PlayerOffline);
    // A player who merely sits at a desk may be invited; one in a running game may not.
    const std::optional<Desk> busy = Desk::OfPlayer(call.State, call.Out, other);
    Require(!busy || busy->CurrentState() != Desk::Playing, Messages::PlayerBusy);
    // Stands after the checks on the invitee, so a refused invitation does not cost the inviter a
    // seat. It refuses in turn while the inviter's own game is running.
    StandUp(call);
    const Invitation invitation = Invitation::Open(call.State, call.Out, me, other);
    // Friendship is not required: the flag just tells the invitee's client whether the inviter is
    // a friend.
    call.Out.Push(other, "Friend.OnInviteBattle",
                  {{"friend", Friends(call.State, me).With(other)},
                   {"user", Inviter(call)},
                   {"desk", invitation.DeskId}});
    return Desk(call.State, call.Out, invitation.DeskId).ToJson(me);
}

JToken RefuseBattle(Call& call) {
    const std::optional<Invitation> invitation =
        Invitation::To(call.State, call.Args.Int("desk"), call.Sender.PlayerId);
    // The desk and the caller find the invitation, and the inviter named by the client must match
    // it too. An answer to someone else's invitation is refused.
    Require(invitation && invitation->Inviter == call.Args.Int("uid", 1), Messages::NoSuchInvitation);
    invitation->Refuse(call.State, call.Out);
    return {};
}

JToken JoinDesk(Call& call) {
    const int me = call.Sender.PlayerId;
    const std::optional<Invitation> invitation = Invitation::To(call.State, call.Args.Int("id"), me);
    // Checked before StandUp, so an invitation that no longer exists leaves the player's present
    // seat alone.
    Require(invitation.has_value(), Messages::NoSuchInvitation);
    StandUp(call);
    invitation->Accept(call.State, call.Out);
    // The desk is read after Accept, so the reply shows it as it is once the invitation is taken
    // up.
    return Desk(call.State, call.Out, invitation->DeskId).ToJson(me);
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
        {"Follow.Follow", Follow},
        {"Follow.UnFollow", UnFollow},
        {"Follow.GetList", GetList},
        {"Follow.GetFollowList", GetFollowList},
        {"Follow.GetNewFollowCount", GetNewFollowCount},
        {"Friend.GetChatListNew", GetChatListNew},
        {"Friend.CloseChat", CloseChat},
        {"Friend.GetChatDetail", GetChatDetail},
        {"Friend.SendMsg", SendMsg},
        {"Friend.SendCoin", SendCoin},
        {"Friend.GetCoin", GetCoin},
        {"Friend.InviteBattle", InviteBattle},
        {"Friend.RefuseBattle", RefuseBattle},
        {"Desk.JoinDesk", JoinDesk},
    };
}

} // namespace Server
