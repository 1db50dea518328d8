#include "server/actions/Actions.h"
#include "server/model/Conversations.h"
#include "server/model/DailyClaim.h"
#include "server/model/Friends.h"
#include "server/model/Nicknames.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

Conversations Mine(Call& call) {
    return {call.State, call.Sender.PlayerId};
}

/// The message as its recipient sees it, with its sender; `type` 1 for a mail, else 0.
void TellRecipient(Call& call, int recipient, int message, int type) {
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
    const int other = ExistingPlayer(call, "uid");
    Require(Friends(call.State, call.Sender.PlayerId).With(other), Messages::NotFriends);
    return other;
}

/// A message's id is sent as a text of digits.
qint64 MessageId(Call& call) {
    const QString text = call.Args.Text("id", 1, 18);
    bool valid = false;
    const qint64 id = text.toLongLong(&valid);
    Require(valid && id > 0 && text == QString::number(id));
    return id;
}

// The client's time is its own clock's: the server counts from when it last listed the conversations.
JToken GetChatListNew(Call& call) {
    Conversations conversations = Mine(call);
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
    const int message = conversations.Send(other, text);
    TellRecipient(call, other, message, 0);
    return conversations.MessageOf(message, call.Sender.Speaks);
}

JToken SendCoin(Call& call) {
    const int other = Friend(call);
    DailyClaim(call.State, call.Sender.PlayerId, QString("coin gift %1").arg(other))
        .TakeToday(Messages::GiftSentToday);
    const int mail = Mine(call).SendGift(other, Rules::FriendGiftCoins);
    TellRecipient(call, other, mail, 1);
    call.Out.Push(other, "Friend.OnReceiveCoin");
    return {};
}

// The sender that the client names is not needed: the mail knows its own.
JToken GetCoin(Call& call) {
    const int coins = Mine(call).Claim(MessageId(call));
    return JObject{{"coin", call.Me().Items().Give(Coin, coins)}};
}

} // namespace

std::vector<Action> ChatActions() {
    return {
        {"Friend.GetChatListNew", GetChatListNew},
        {"Friend.CloseChat", CloseChat},
        {"Friend.GetChatDetail", GetChatDetail},
        {"Friend.SendMsg", SendMsg},
        {"Friend.SendCoin", SendCoin},
        {"Friend.GetCoin", GetCoin},
    };
}

} // namespace Server
