#pragma once

#include "framework/json/Json.h"
#include "server/base/Language.h"
#include "server/model/World.h"

namespace Server {

/// One player's private conversations: the messages between them and each other player, and the server's
/// mails of gifts among them. A player reads only what was sent to them or by them.
class Conversations {
public:
    Conversations(World& world, int player) : _world(world), _player(player) {}

    /// Gives the new message's id; the messages of `other` before it count as read. Refuses a player who
    /// sends too fast.
    int Send(int other, const QString& text);
    /// The mail of a gift from this player to `other`.
    int SendGift(int other, int coins);
    /// Out of the list until the next message.
    void Close(int other);

    /// The open conversations, the latest first, each with its last message and the count of unread ones.
    JArray List(Language language) const;
    /// The latest messages with `other`, oldest first. Those sent to this player count as read now.
    JArray Open(int other, Language language);
    /// One message as this player sees it. A mail's text is in `language`.
    JObject MessageOf(int id, Language language) const;

    /// Claims the coins of a gift mail to this player, once; gives how many they are.
    int Claim(qint64 mail);

    /// Unread messages that came after the player last saw the list.
    int UnreadSinceSeen() const;
    void MarkSeen();
    /// What the login tells of today's gifts: "GetCoin", those claimed, and "SendCoin_" with the id of each
    /// friend that this player sent one.
    JObject GiftsToday() const;

private:
    int Store(int other, const QString& text, int coins);
    JObject MessageToJson(const Row& row, Language language) const;

    World& _world;
    int _player;
};

} // namespace Server
