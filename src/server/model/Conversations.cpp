/*
 * Stores one player's private messages in `chat_message` and, for each pair of players, two rows
 * in `conversation`, one seen from each side. `Send` and `SendGift` both go through `Store`, which
 * writes the message and points both rows at it. `List`, `Open` and `MessageOf` turn rows into
 * JSON through `MessageToJson`, so the same message reads differently for its sender and its
 * recipient. `Claim` marks a gift mail and returns its amount but moves no coins itself.
 */
#include "server/model/Conversations.h"

#include "server/base/Refusal.h"
#include "server/model/Rules.h"

#include <algorithm>

namespace Server {

int Conversations::Send(int other, const QString& text) {
    // Counts this player's messages of the last 60 seconds to everyone, not just to `other`. Mails
    // are left out, so gifts don't use up the allowance.
    Require(_world.Db.Number("SELECT count(*) FROM chat_message WHERE sender = ? AND NOT mail AND time > ?",
                             {_player, _world.Now() - 60}) < Rules::ChatMessagesInMinute,
            Messages::ChatTooFast);
    // A reply was written to what came before it, which a board open meanwhile showed as it came.
    _world.Db.Run(
        "UPDATE chat_message SET unread = 0 WHERE recipient = ? AND sender = ? AND unread AND NOT mail",
        {_player, other});
    // Zero coins is what makes this a plain message: `Store` sets the mail flag from `coins > 0`.
    return Store(other, text, 0);
}

// `coins` must be above zero, or `Store` writes an ordinary message. The text stays empty because
// `MessageToJson` words it in the reader's language.
int Conversations::SendGift(int other, int coins) {
    return Store(other, "", coins);
}

int Conversations::Store(int other, const QString& text, int coins) {
    const int id = _world.Db.Insert(
        "INSERT INTO chat_message (sender, recipient, time, text, mail, coins) VALUES (?, ?, ?, ?, ?, ?)",
        {_player, other, _world.Now(), text, coins > 0, coins});
    // Writes the pair from both sides. The update also sets `closed` back to 0, so a new message
    // brings the conversation back into the list of either player who had closed it.
    _world.Db.Run("INSERT INTO conversation (player, other, last_message) VALUES (?, ?, ?), (?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET last_message = excluded.last_message, closed = 0",
                  {_player, other, id, other, _player, id});
    return id;
}

void Conversations::Close(int other) {
    // Closes this player's side alone; the other's row stays as it is. The update must change
    // exactly one row, so an unknown or already closed conversation is refused.
    Require(_world.Db.Run("UPDATE conversation SET closed = 1 WHERE player = ? AND other = ? AND NOT closed",
                          {_player, other}) == 1,
            Messages::NoSuchConversation);
}

JArray Conversations::List(Language language) const {
    JArray list;
    // The unread count takes in mails as well as messages. Sorting by the last message's id puts
    // the newest first, so the limit cuts off the conversations that have been quiet longest.
    for (const Row& row : _world.Db.All(
             "SELECT chat_message.*, other, name, avatar, rank_score, normal_score, "
             "(SELECT count(*) FROM chat_message AS unread WHERE unread.recipient = conversation.player "
             "  AND unread.sender = other AND unread.unread) AS unread_count "
             "FROM conversation JOIN player ON player.id = other "
             "JOIN chat_message ON chat_message.id = last_message "
             "WHERE conversation.player = ? AND NOT closed ORDER BY last_message DESC LIMIT ?",
             {_player, Rules::ConversationListLength})) {
        const JObject last = MessageToJson(row, language);
        // The row of a gift to the asker tells its coins from the mail's own amount; its sender reads the
        // mail's text, which says who gave.
        JObject lastMessage{{"time", last["time"]}, {"msg", last["msg"]}};
        if (last.ContainsKey("extra") && !last["me"].OptBool())
            lastMessage["extra"] = last["extra"];
        list.Add(JObject{
            {"id", row.Int("other")},
            {"name", row.Text("name")},
            {"avatar", row.Int("avatar")},
            {"rScore", row.Int("rank_score")},
            {"nScore", row.Int("normal_score")},
            {"msg", lastMessage},
            {"mail", last["mail"]},
            {"unread", row.Int("unread_count")},
        });
    }
    return list;
}

JArray Conversations::Open(int other, Language language) {
    // Unlike `Send`, this marks gift mails as read too.
    _world.Db.Run("UPDATE chat_message SET unread = 0 WHERE recipient = ? AND sender = ? AND unread",
                  {_player, other});
    std::vector<JObject> latest;
    // Takes the newest messages first so that the limit drops the oldest ones; the reversal below
    // then restores reading order.
    for (const Row& row : _world.Db.All("SELECT * FROM chat_message WHERE (sender = ? AND recipient = ?) "
                                        "OR (sender = ? AND recipient = ?) ORDER BY id DESC LIMIT ?",
                                        {_player, other, other, _player, Rules::ChatHistoryLength}))
        latest.push_back(MessageToJson(row, language));
    std::reverse(latest.begin(), latest.end());
    return JArray::From(latest);
}

JObject Conversations::MessageOf(int id, Language language) const {
    const std::optional<Row> row = _world.Db.First(
        "SELECT * FROM chat_message WHERE id = ? AND (sender = ? OR recipient = ?)", {id, _player, _player});
    // A message between two other players gets the same refusal as an id that does not exist.
    Require(row.has_value(), Messages::NoSuchConversation);
    return MessageToJson(*row, language);
}

// A mail's text holds no digit but those of its coins, since older clients read the amount from it.
JObject Conversations::MessageToJson(const Row& row, Language language) const {
    const bool mine = row.Int("sender") == _player;
    const bool mail = row.Int("mail") != 0;
    const Message& mailText = mine ? Messages::GiftMailSent : Messages::GiftMail;
    JObject json{
        {"id", row.Text("id")},
        {"time", row.Long("time")},
        {"msg", mail ? mailText.In(language).arg(row.Int("coins")) : row.Text("text")},
        {"me", mine},
        {"mail", mail},
        {"rewarded", row.Long("claimed") > 0},
    };
    // Plain messages have no "extra" at all, which `List` relies on when it looks for the key.
    if (mail)
        json["extra"] = JObject{{"coin", row.Int("coins")}};
    return json;
}

int Conversations::Claim(qint64 mail) {
    // An unknown id, a mail to somebody else and a plain message all find no row here, and so get
    // the same refusal.
    const std::optional<Row> row = _world.Db.First(
        "SELECT coins, claimed FROM chat_message WHERE id = ? AND recipient = ? AND mail", {mail, _player});
    Require(row.has_value(), Messages::NoSuchGift);
    Require(row->Long("claimed") == 0, Messages::GiftClaimed);
    // `claimed` holds the time of the claim, 0 until then, so one column both stops a second claim
    // and counts the claims made today.
    Require(_world.Db.Number("SELECT count(*) FROM chat_message WHERE recipient = ? AND claimed >= ?",
                             {_player, _world.StartOfToday()}) < Rules::GiftClaimsInDay,
            Messages::DailyLimit);
    _world.Db.Run("UPDATE chat_message SET claimed = ?, unread = 0 WHERE id = ?", {_world.Now(), mail});
    return row->Int("coins");
}

int Conversations::UnreadSinceSeen() const {
    // `chats_seen` is a message id, not a time.
    return int(_world.Db.Number("SELECT count(*) FROM chat_message JOIN player ON player.id = recipient "
                                "WHERE recipient = ? AND unread AND chat_message.id > chats_seen",
                                {_player}));
}

void Conversations::MarkSeen() {
    // Takes the highest id in the whole table, not just among this player's messages, which is
    // enough since later messages get higher ids. An empty table gives 0.
    _world.Db.Run(
        "UPDATE player SET chats_seen = (SELECT coalesce(max(id), 0) FROM chat_message) WHERE id = ?",
        {_player});
}

JObject Conversations::GiftsToday() const {
    const qint64 today = _world.StartOfToday();
    JObject gifts{{"GetCoin", _world.Db.Number("SELECT count(*) FROM chat_message WHERE recipient = ? AND "
                                               "claimed >= ?",
                                               {_player, today})}};
    // DISTINCT gives one key for each friend, however many gifts went to them: two mails to player
    // 10002 give one "SendCoin_10002".
    for (const Row& row :
         _world.Db.All("SELECT DISTINCT recipient FROM chat_message WHERE sender = ? AND mail AND time >= ?",
                       {_player, today}))
        gifts[QString("SendCoin_%1").arg(row.Int("recipient"))] = true;
    return gifts;
}

} // namespace Server
