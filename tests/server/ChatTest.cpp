/*
 * Tests friend chat and coin gifts through three clients that talk to a server. The fixture makes
 * `a` a friend of both `b` and `c` before each test; the test then sends requests with Ask, reads
 * pushes with Pushed and checks refusals with ExpectRefused. The tests move the clock `now` by
 * hand, since the message limit, the daily gift and the claim limit depend on it. The steps of a
 * test build on each other: unread counts, history lengths and claim counts include what earlier
 * steps sent.
 */
#include "server/ServerTest.h"
#include "server/model/Catalogue.h"
#include "server/model/Rules.h"

#include <QRegularExpression>

using namespace Server;

namespace {

class ChatTest : public ServerTest {
protected:
    // The clients are members with initialisers, so they exist before this body runs. Pushes
    // caused by these requests stay queued in the clients, so a test has to take a frame by its
    // action and not by its place in the queue.
    ChatTest() {
        // Raw pointers, because a braced list of the unique_ptrs themselves would have to copy
        // them.
        for (GameClient* other : {b.get(), c.get()}) {
            a->Ask("Friend.Request", Uid(*other));
            other->Ask("Friend.Accept", Uid(*a));
        }
    }

    static JObject Uid(const GameClient& player) { return {{"uid", player.Login["id"]}}; }
    static JObject Message(const GameClient& to, const QString& text) {
        return {{"uid", to.Login["id"]}, {"msg", text}};
    }
    static QStringList Texts(const JToken& messages) {
        QStringList texts;
        for (const JToken message : messages.AsArray())
            texts << message["msg"].AsString();
        return texts;
    }
    // Asks the server anew at each call, so the counters are those after the latest step.
    JToken Today(GameClient& player) {
        return player.Ask("User.Reconnect", player.ReconnectParams())["today"];
    }

    /// a is the friend of b and c, who are strangers to each other.
    std::unique_ptr<GameClient> a = Visitor("device-a");
    std::unique_ptr<GameClient> b = Visitor("device-b");
    std::unique_ptr<GameClient> c = Visitor("device-c");
};

TEST_F(ChatTest, OnlyFriendsChatInShortPlainTextAndNotTooFast) {
    const JToken sent = a->Ask("Friend.SendMsg", Message(*b, "<b>Good game</b>"));
    EXPECT_TRUE(sent["me"].AsBool());
    const JToken pushed = b->Pushed("Friend.OnRecvChat")["P"];
    EXPECT_EQ(pushed["id"], sent["id"]);
    EXPECT_EQ(pushed["msg"].AsString(), "<b>Good game</b>");
    // The same message is `me` for its sender and not for its addressee.
    EXPECT_FALSE(pushed["me"].AsBool());
    EXPECT_EQ(pushed["user"]["id"], a->Login["id"]);
    // The default of -1 keeps a missing type from passing as 0, the type of a plain message.
    EXPECT_EQ(pushed["type"].OptInt(-1), 0);
    // A text of exactly the greatest length passes. This character takes three bytes in UTF-8, so
    // a limit counted in bytes would refuse it.
    a->Ask("Friend.SendMsg", Message(*b, QString(Rules::MaxChatLength, u'棋')));

    ExpectRefused({
        {"to a stranger", b.get(), "Friend.SendMsg", Message(*c, "Hello"), Messages::NotFriends},
        {"to oneself", a.get(), "Friend.SendMsg", Message(*a, "Hello"), Messages::NotFriends},
        {"to nobody", a.get(), "Friend.SendMsg", {{"uid", 99999}, {"msg", "Hello"}}, Messages::NoSuchPlayer},
        {"nothing", a.get(), "Friend.SendMsg", Message(*b, ""), Messages::BadChatMessage},
        {"blanks", a.get(), "Friend.SendMsg", Message(*b, "   "), Messages::BadChatMessage},
        {"101 characters", a.get(), "Friend.SendMsg", Message(*b, QString(101, 'x')),
         Messages::BadChatMessage},
        {"a control character", a.get(), "Friend.SendMsg", Message(*b, "Hi\x1b[2J"),
         Messages::BadChatMessage},
        {"a direction mark", a.get(), "Friend.SendMsg", Message(*b, QString("Hi%1ereh").arg(QChar(0x202E))),
         Messages::BadChatMessage},
        {"no text",
         a.get(),
         "Friend.SendMsg",
         {{"uid", b->Login["id"]}, {"msg", 5}},
         Messages::BadChatMessage},
    });

    // Two messages of a were accepted above, so the count starts at 2 and the loop ends when the
    // minute's allowance is used up: an allowance of 20 would mean 18 more. Refused messages do
    // not count, and those to b and to c count together.
    for (int count = 2; count < Rules::ChatMessagesInMinute; ++count)
        a->Ask("Friend.SendMsg", Message(*c, "Quick"));
    ExpectRefused({{"too fast", a.get(), "Friend.SendMsg", Message(*c, "Quick"), Messages::ChatTooFast}});
    now += 61;
    a->Ask("Friend.SendMsg", Message(*c, "Later"));
}

TEST_F(ChatTest, EachReadsOnlyTheirOwnConversationsAndClosingOneHidesItUntilTheNextMessage) {
    a->Ask("Friend.SendMsg", Message(*b, "To b"));
    // Sets the two messages a second apart, so that the `time` checked below can belong to the
    // later one alone.
    ++now;
    b->Ask("Friend.SendMsg", Message(*a, "To a"));
    a->Ask("Friend.SendMsg", Message(*c, "To c"));

    // Nobody reads a conversation of others, whomever they name.
    EXPECT_TRUE(b->Ask("Friend.GetChatDetail", Uid(*c)).AsArray().IsEmpty());
    EXPECT_EQ(b->Ask("Friend.GetChatListNew").AsArray().Count(), 1);
    EXPECT_EQ(c->Ask("Friend.GetChatListNew")[0]["unread"].OptInt(), 1);

    const JToken conversation = b->Ask("Friend.GetChatDetail", Uid(*a));
    EXPECT_EQ(Texts(conversation), (QStringList{"To b", "To a"}));
    EXPECT_FALSE(conversation[0]["me"].AsBool());
    EXPECT_TRUE(conversation[1]["me"].AsBool());
    const JToken list = b->Ask("Friend.GetChatListNew");
    EXPECT_EQ(list[0]["id"], a->Login["id"]);
    EXPECT_EQ(list[0]["msg"]["msg"].AsString(), "To a");
    EXPECT_EQ(list[0]["msg"]["time"].OptInt(), now);
    EXPECT_EQ(list[0]["unread"].OptInt(-1), 0);

    b->Ask("Friend.CloseChat", Uid(*a));
    EXPECT_TRUE(b->Ask("Friend.GetChatListNew").AsArray().IsEmpty());
    // Closing works for one side: a still lists its conversations with b and c.
    EXPECT_EQ(a->Ask("Friend.GetChatListNew").AsArray().Count(), 2);
    ExpectRefused({
        {"closed twice", b.get(), "Friend.CloseChat", Uid(*a), Messages::NoSuchConversation},
        {"never opened", b.get(), "Friend.CloseChat", Uid(*c), Messages::NoSuchConversation},
    });
    a->Ask("Friend.SendMsg", Message(*b, "Still there?"));
    EXPECT_EQ(b->Ask("Friend.GetChatListNew")[0]["unread"].OptInt(), 1);
    // The history was hidden, not deleted: "To b", "To a" and "Still there?". This call also marks
    // it read, which the unread counts below build on.
    EXPECT_EQ(b->Ask("Friend.GetChatDetail", Uid(*a)).AsArray().Count(), 3);

    // A reply reads what came live while the conversation was open; a gift's mail stays to be seen.
    a->Ask("Friend.SendMsg", Message(*b, "Live"));
    a->Ask("Friend.SendCoin", Uid(*b));
    b->Ask("Friend.SendMsg", Message(*a, "Yes"));
    EXPECT_EQ(b->Ask("Friend.GetChatListNew")[0]["unread"].OptInt(-1), 1);
    // b has sent a two messages, "To a" and "Yes". The first was read by the time a wrote again,
    // so one is left.
    EXPECT_EQ(a->Ask("Friend.GetChatListNew")[0]["unread"].OptInt(-1), 1);

    // A friendship that ends leaves its conversation to read, and nothing more to say.
    a->Ask("Friend.Delete", Uid(*b));
    // Three messages from before, then "Live", the gift's mail and "Yes".
    EXPECT_EQ(b->Ask("Friend.GetChatDetail", Uid(*a)).AsArray().Count(), 6);
    ExpectRefused(
        {{"after the friendship", b.get(), "Friend.SendMsg", Message(*a, "Hey"), Messages::NotFriends}});
}

TEST_F(ChatTest, AGiftGoesOnceADayToEachFriendAndOnlyItsAddresseeClaimsItOnceAndTwentyADay) {
    a->Ask("Friend.SendCoin", Uid(*b));
    const JToken mail = b->Pushed("Friend.OnRecvChat")["P"];
    b->Pushed("Friend.OnReceiveCoin");
    EXPECT_EQ(mail["type"].OptInt(), 1);
    EXPECT_TRUE(mail["mail"].AsBool());
    EXPECT_EQ(mail["extra"]["coin"].OptInt(), Rules::FriendGiftCoins);
    // The amount is the only number of the text, for the clients that read it there.
    EXPECT_EQ(mail["msg"].AsString().remove(QRegularExpression("\\D")),
              QString::number(Rules::FriendGiftCoins));
    const JToken conversation = b->Ask("Friend.GetChatListNew")[0];
    EXPECT_TRUE(conversation["mail"].AsBool());
    EXPECT_EQ(conversation["msg"]["extra"]["coin"].OptInt(), Rules::FriendGiftCoins);
    EXPECT_FALSE(a->Ask("Friend.GetChatListNew")[0]["msg"]["extra"].IsValid()) << "its sender reads its text";
    EXPECT_TRUE(Today(*a)["Friend"][QString("SendCoin_%1").arg(b->Login["id"].AsInt())].AsBool());
    // The gift costs its sender nothing.
    EXPECT_EQ(a->Amount(Coin), Rules::StartingCoins);

    const JObject claim{{"id", mail["id"]}, {"uid", a->Login["id"]}};
    // An id may come as text: "999" is read as a number that names no gift, while "1e3" makes a
    // bad request.
    ExpectRefused({
        {"again today", a.get(), "Friend.SendCoin", Uid(*b), Messages::GiftSentToday},
        {"to a stranger", b.get(), "Friend.SendCoin", Uid(*c), Messages::NotFriends},
        {"claimed by its sender", a.get(), "Friend.GetCoin", claim, Messages::NoSuchGift},
        {"claimed by another", c.get(), "Friend.GetCoin", claim, Messages::NoSuchGift},
        {"claimed by a number of no message",
         b.get(),
         "Friend.GetCoin",
         {{"id", "999"}},
         Messages::NoSuchGift},
        {"claimed by a message's text", b.get(), "Friend.GetCoin", {{"id", "1e3"}}, Messages::BadRequest},
    });
    // The answer holds the new balance, not the amount gained.
    EXPECT_EQ(b->Ask("Friend.GetCoin", claim)["coin"].OptInt(),
              Rules::StartingCoins + Rules::FriendGiftCoins);
    ExpectRefused({{"claimed twice", b.get(), "Friend.GetCoin", claim, Messages::GiftClaimed}});
    EXPECT_TRUE(b->Ask("Friend.GetChatDetail", Uid(*a))[0]["rewarded"].AsBool());
    EXPECT_EQ(Today(*b)["Friend"]["GetCoin"].OptInt(), 1);

    // Twenty claims a day, whoever sent the gifts.
    const auto storeMail = [&](qint64 claimed) {
        Sql(QString("INSERT INTO chat_message (sender, recipient, time, text, mail, coins, claimed) "
                    "VALUES (%1, %2, %3, '', 1, 100, %4)")
                .arg(c->Login["id"].AsInt())
                .arg(b->Login["id"].AsInt())
                .arg(now)
                .arg(claimed));
        return JObject{{"id", Sql("SELECT max(id) FROM chat_message")}};
    };
    // One gift was really claimed above, so the loop starts at 1 and stores the rest of the
    // allowance: 19 rows for a limit of 20.
    for (int count = 1; count < Rules::GiftClaimsInDay; ++count)
        storeMail(now);
    const JObject waiting = storeMail(0);
    ExpectRefused({{"a 21st today", b.get(), "Friend.GetCoin", waiting, Messages::DailyLimit}});
    // The refused claim left the gift in place for the next day, when a may also send to b again.
    now += Day;
    b->Ask("Friend.GetCoin", waiting);
    a->Ask("Friend.SendCoin", Uid(*b));
}

} // namespace
