/*
 * Tests what players are to each other: friend requests, badges, follows, cards, search and
 * reports. Three connected clients act as the players, and rows written with StorePlayers and
 * ForStoredIds fill the database where a limit or a full page needs many more. A step is usually
 * checked from both sides, by the answer to one player and by the push or list of the other.
 * Badges and daily limits follow the clock `now`, which the tests move themselves.
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/model/Rules.h"

using namespace Server;

namespace {

class FriendsTest : public ServerTest {
protected:
    static JObject Uid(const GameClient& player) { return {{"uid", player.Login["id"]}}; }
    static int Id(const GameClient& player) { return player.Login["id"].AsInt(); }
    // Keeps the order of the rows, so comparing with a QList also checks the sorting; tests use
    // UnorderedElementsAre where the order is open.
    static QList<int> Ids(const JToken& rows) {
        QList<int> ids;
        for (const JToken row : rows.AsArray())
            ids << row["id"].AsInt();
        return ids;
    }
    // `asked` has to accept, since the server refuses an acceptance by the asker.
    void Befriend(GameClient& asker, GameClient& asked) {
        asker.Ask("Friend.Request", Uid(asked));
        asked.Ask("Friend.Accept", Uid(asker));
    }
    /// Runs `statement` for each of the ids from 20001 on, as `id`.
    void ForStoredIds(int count, const QString& statement) {
        Sql(QString("WITH RECURSIVE stored(id) AS (SELECT 20001 UNION ALL SELECT id + 1 FROM stored WHERE id "
                    "< %1) ")
                .arg(20000 + count) +
            statement);
    }
    /// Players that exist in the database alone, named `name`, with ids from 20001.
    void StorePlayers(int count, const QString& name) {
        ForStoredIds(count, QString("INSERT INTO player (id, visitor_device, name, avatar) "
                                    "SELECT id, 'stored-' || id, '%1', 1 FROM stored")
                                .arg(name));
    }

    std::unique_ptr<GameClient> a = Visitor("device-a");
    std::unique_ptr<GameClient> b = Visitor("device-b");
    std::unique_ptr<GameClient> c = Visitor("device-c");
};

TEST_F(FriendsTest, OnlyTheAskedPlayerAnswersARequestAndCrossedRequestsMakeFriends) {
    a->Ask("Friend.Request", Uid(*b));
    // Waits for the push and throws if it does not come, so it is a check without an EXPECT.
    b->Pushed("Friend.OnRequest");
    EXPECT_EQ(Ids(b->Ask("Friend.GetReqList")), QList{Id(*a)});
    ExpectRefused({
        {"to oneself", a.get(), "Friend.Request", Uid(*a), Messages::NotToYourself},
        {"to nobody", a.get(), "Friend.Request", {{"uid", 99999}}, Messages::NoSuchPlayer},
        {"a second time", a.get(), "Friend.Request", Uid(*b), Messages::AlreadyAsked},
        {"accepted by the asker", a.get(), "Friend.Accept", Uid(*b), Messages::NoSuchRequest},
        {"accepted by another", c.get(), "Friend.Accept", Uid(*a), Messages::NoSuchRequest},
        {"refused by the asker", a.get(), "Friend.Refuse", Uid(*b), Messages::NoSuchRequest},
        {"removed before it is a friendship", a.get(), "Friend.Delete", Uid(*b), Messages::NotFriends},
    });

    b->Ask("Friend.Accept", Uid(*a));
    // Takes this push out of the queue. Pushed returns the oldest match, so otherwise the later
    // check for the name of c would find this one.
    EXPECT_EQ(a->Pushed("Friend.OnAccept")["P"]["name"], b->Login["name"]);
    EXPECT_EQ(Ids(a->Ask("Friend.GetFriendList")), QList{Id(*b)});
    EXPECT_TRUE(b->Ask("Friend.GetFriendList")[0]["friend"].AsBool());
    EXPECT_TRUE(b->Ask("Friend.GetReqList").AsArray().IsEmpty());
    ExpectRefused({
        {"to a friend", a.get(), "Friend.Request", Uid(*b), Messages::AlreadyFriends},
        {"accepted twice", b.get(), "Friend.Accept", Uid(*a), Messages::NoSuchRequest},
    });

    // Asking one who has asked first makes the friendship; both hear of it.
    c->Ask("Friend.Request", Uid(*a));
    a->Ask("Friend.Request", Uid(*c));
    EXPECT_EQ(c->Pushed("Friend.OnAccept")["P"]["name"], a->Login["name"]);
    EXPECT_EQ(a->Pushed("Friend.OnAccept")["P"]["name"], c->Login["name"]);
    EXPECT_THAT(Ids(a->Ask("Friend.GetFriendList")), testing::UnorderedElementsAre(Id(*b), Id(*c)));

    // A refusal is told to the asker, and a second one fails.
    b->Ask("Friend.Request", Uid(*c));
    c->Ask("Friend.Refuse", Uid(*b));
    // The action is compared exactly, and this one has a small "o", unlike Friend.OnRequest and
    // Friend.OnAccept.
    EXPECT_EQ(b->Pushed("Friend.onRefuse")["P"]["name"], c->Login["name"]);
    ExpectRefused({{"refused twice", c.get(), "Friend.Refuse", Uid(*b), Messages::NoSuchRequest}});

    // Either side ends a friendship, for both.
    b->Ask("Friend.Delete", Uid(*a));
    EXPECT_EQ(Ids(a->Ask("Friend.GetFriendList")), QList{Id(*c)});
    EXPECT_TRUE(b->Ask("Friend.GetFriendList").AsArray().IsEmpty());
    ExpectRefused({{"removed twice", a.get(), "Friend.Delete", Uid(*b), Messages::NotFriends}});
}

TEST_F(FriendsTest, FriendsAndWaitingRequestsAreBounded) {
    StorePlayers(Rules::MaxFriends, "Stored");
    // A friendship is two rows, one for each direction. These fill the list of b to the limit, so
    // one more friend would be too many.
    ForStoredIds(
        Rules::MaxFriends,
        QString("INSERT INTO friend SELECT %1, id, 0 FROM stored UNION ALL SELECT id, %1, 0 FROM stored")
            .arg(Id(*b)));
    ForStoredIds(Rules::MaxWaitingRequests,
                 QString("INSERT INTO friend_request SELECT id, %1, 0 FROM stored").arg(Id(*c)));
    // A full list stops a request from either end with the same message, while c has room for
    // friends but too many requests waiting.
    ExpectRefused({
        {"asking one whose list is full", a.get(), "Friend.Request", Uid(*b), Messages::FriendListFull},
        {"asking with a full list", b.get(), "Friend.Request", Uid(*a), Messages::FriendListFull},
        {"asking one who has too many waiting", a.get(), "Friend.Request", Uid(*c),
         Messages::TooManyFriendRequests},
    });
    EXPECT_EQ(b->Ask("Friend.GetFriendList").AsArray().Count(), Rules::MaxFriends);
}

TEST_F(FriendsTest, BadgesCountWhatCameSinceTheServerLastShowedEachList) {
    const auto badges = [&](GameClient& player) {
        // The client's times are of its own clock, and change nothing.
        return player.Ask("Friend.RedPoint", {{"friend", 9'999'999'999LL}, {"chat", 0}}).ToJsonString();
    };
    b->Ask("Friend.Request", Uid(*a));
    // Compares the JSON text, so the order of the keys counts as well.
    EXPECT_EQ(badges(*a), R"({"friend":0,"request":1,"chat":0})");
    a->Ask("Friend.Accept", Uid(*b));
    // Accepting moves the count from `request` to `friend`, even for the player who accepted.
    EXPECT_EQ(badges(*a), R"({"friend":1,"request":0,"chat":0})");
    a->Ask("Friend.GetFriendList");
    EXPECT_EQ(badges(*a), R"({"friend":0,"request":0,"chat":0})");

    // Times are whole seconds, so without this step the messages would bear the same second as the
    // calls above.
    ++now;
    b->Ask("Friend.SendMsg", {{"uid", Id(*a)}, {"msg", "Hello"}});
    b->Ask("Friend.SendMsg", {{"uid", Id(*a)}, {"msg", "Again"}});
    EXPECT_EQ(badges(*a), R"({"friend":0,"request":0,"chat":2})");
    // The list shows its unread counts, and the badge goes.
    EXPECT_EQ(a->Ask("Friend.GetChatListNew", {{"chat", 0}})[0]["unread"].OptInt(), 2);
    EXPECT_EQ(badges(*a), R"({"friend":0,"request":0,"chat":0})");
    // b has not asked for its friend list, so the new friend still counts. Its own messages do not
    // show in its chat badge.
    EXPECT_EQ(badges(*b), R"({"friend":1,"request":0,"chat":0})");
}

TEST_F(FriendsTest, FollowingTakesNoConsentAndNewFansAreCountedByTheServersTime) {
    ExpectRefused({
        {"oneself", a.get(), "Follow.Follow", Uid(*a), Messages::NotToYourself},
        {"nobody", a.get(), "Follow.Follow", {{"uid", 99999}}, Messages::NoSuchPlayer},
        {"unfollowing one not followed", a.get(), "Follow.UnFollow", Uid(*b), Messages::NotFollowing},
    });
    a->Ask("Follow.Follow", Uid(*b));
    ExpectRefused({{"twice", a.get(), "Follow.Follow", Uid(*b), Messages::AlreadyFollowing}});
    c->Ask("Follow.Follow", Uid(*b));
    c->Ask("Follow.Follow", Uid(*a));

    const JToken followed = a->Ask("Follow.GetList");
    EXPECT_EQ(Ids(followed), QList{Id(*b)});
    EXPECT_TRUE(followed[0]["follow"].AsBool());
    EXPECT_EQ(followed[0]["fans"].OptInt(), 2);
    // Whatever the device's clock says.
    EXPECT_EQ(b->Ask("Follow.GetNewFollowCount", {{"time", 9'999'999'999LL}}).OptInt(), 2);
    // GetFollowList returns those who follow the asker, GetList those whom the asker follows.
    const JToken fans = b->Ask("Follow.GetFollowList");
    // Both followed in the same second, so their order is left open.
    EXPECT_THAT(Ids(fans), testing::UnorderedElementsAre(Id(*a), Id(*c)));
    EXPECT_EQ(fans[0]["followTime"].OptInt(-1), now);
    // Showing the list has cleared the count. A time of 0 would bring back both fans if the server
    // used it.
    EXPECT_EQ(b->Ask("Follow.GetNewFollowCount", {{"time", 0}}).OptInt(), 0);

    // The leaderboard of fans lists those who have some.
    const JToken ranking = a->Ask("User.FetchRankList", {{"type", 3}});
    // b has two fans and a has one. c has none, so it is left out and gets index 0 below.
    EXPECT_EQ(Ids(ranking["list"]), (QList{Id(*b), Id(*a)}));
    EXPECT_EQ(ranking["list"][0]["fans"].OptInt(), 2);
    EXPECT_EQ(ranking["me"]["index"].OptInt(), 2);
    EXPECT_EQ(c->Ask("User.FetchRankList", {{"type", 3}})["me"]["index"].OptInt(-1), 0);

    a->Ask("Follow.UnFollow", Uid(*b));
    EXPECT_TRUE(a->Ask("Follow.GetList").AsArray().IsEmpty());
    EXPECT_EQ(a->Ask("User.GetUserInfo", {{"id", Id(*b)}})["fans"].OptInt(), 1);
}

TEST_F(FriendsTest, ACardTellsWhatThePlayerIsToTheAskerAndNothingPrivate) {
    a->Ask("User.UploadLocal", {{"local", "Hunan|Changsha"}});
    Befriend(*a, *b);
    b->Ask("Follow.Follow", Uid(*a));

    const JToken seenByFriend = b->Ask("User.GetUserInfo", {{"id", Id(*a)}});
    EXPECT_TRUE(seenByFriend["friend"].AsBool());
    EXPECT_TRUE(seenByFriend["follow"].AsBool());
    EXPECT_TRUE(seenByFriend["status"].AsBool());
    EXPECT_EQ(seenByFriend["fans"].OptInt(), 1);
    EXPECT_EQ(seenByFriend["desk"].OptInt(), -1);
    // Everyone has the same rank score, so the first player comes first.
    EXPECT_EQ(seenByFriend["rankIndex"].OptInt(), 1);
    // The same card for another asker: `friend` and `follow` belong to the pair, not to the player
    // shown.
    const JToken seenByStranger = c->Ask("User.GetUserInfo", {{"id", Id(*a)}});
    EXPECT_FALSE(seenByStranger["friend"].AsBool());
    EXPECT_FALSE(seenByStranger["follow"].AsBool());
    ExpectRefused(
        {{"the card of a robot", c.get(), "User.GetUserInfo", {{"id", 0}}, Messages::NoSuchPlayer}});

    // The greatest number that is accepted; the cases below try both sides of the range 1 to 15
    // and a text.
    a->Ask("User.ChangeAvatar", {{"avatar", 15}});
    EXPECT_EQ(c->Ask("User.GetUserInfo", {{"id", Id(*a)}})["avatar"].OptInt(), 15);
    ExpectRefused({
        {"avatar 0", a.get(), "User.ChangeAvatar", {{"avatar", 0}}, Messages::BadRequest},
        {"avatar 16", a.get(), "User.ChangeAvatar", {{"avatar", 16}}, Messages::BadRequest},
        {"an avatar's address",
         a.get(),
         "User.ChangeAvatar",
         {{"avatar", "https://example.org/a.png"}},
         Messages::BadRequest},
    });

    StorePlayers(Rules::ListLength, "Stored");
    // Puts a whole list of players ahead of a, whose `rankIndex` falls from 1 to 0, the value for
    // being outside the list. The default of -1 tells that 0 from a missing field.
    Sql("UPDATE player SET rank_score = 100 WHERE id > 20000");
    EXPECT_EQ(b->Ask("User.GetUserInfo", {{"id", Id(*a)}})["rankIndex"].OptInt(-1), 0);
    // Searches the whole text of each card, so a secret is found under whatever key it appears.
    // The card a player gets of itself is held to the same rule.
    for (const JToken& card : {seenByFriend, seenByStranger, a->Ask("User.GetUserInfo", {{"id", Id(*a)}})}) {
        for (const QString& secret : {QString("Hunan"), QString("device-a"), a->Login["token"].AsString()})
            EXPECT_FALSE(card.ToJsonString().contains(secret)) << secret.toStdString();
    }
}

TEST_F(FriendsTest, SearchTakesItsTextAsLettersInFixedPagesAndNeverFindsTheSearcher) {
    // Both "_" and "%" are wildcards of SQL's LIKE. Unescaped, "_" and "0%" would also match "Ann
    // 100", so finding a alone shows that they are taken as letters.
    a->Ask("Item.UseChangeName", {{"name", "Ann_100%"}});
    b->Ask("Item.UseChangeName", {{"name", "Ann 100"}});
    const auto find = [&](GameClient& player, const QString& name) {
        return Ids(player.Ask("User.Find", {{"name", name}, {"page", 1}}));
    };
    EXPECT_EQ(find(*c, "_"), QList{Id(*a)});
    EXPECT_EQ(find(*c, "0%"), QList{Id(*a)});
    // Blanks around the text are dropped, and case does not matter.
    EXPECT_EQ(find(*c, " ann "), (QList{Id(*a), Id(*b)}));
    EXPECT_EQ(find(*a, "Ann"), QList{Id(*b)});
    EXPECT_TRUE(find(*c, "Bob").isEmpty());

    StorePlayers(Rules::SearchPageLength + 5, "Page");
    // With an empty token the request has no `page` at all, which brings the first page.
    const auto page = [&](const JToken& number) {
        JObject params{{"name", "page"}};
        if (!number.IsNone())
            params["page"] = number;
        return Ids(c->Ask("User.Find", params));
    };
    EXPECT_EQ(page({}).size(), Rules::SearchPageLength);
    // The first page holds 20001 to 20020, so the five extra players are left for the second.
    EXPECT_EQ(page(2), (QList{20021, 20022, 20023, 20024, 20025}));
    // A page beyond the results but within the allowed number is empty, not an error.
    EXPECT_TRUE(page(3).isEmpty());
    ExpectRefused({
        {"nothing", c.get(), "User.Find", {{"name", ""}}, Messages::BadSearch},
        {"blanks", c.get(), "User.Find", {{"name", "   "}}, Messages::BadSearch},
        {"17 characters", c.get(), "User.Find", {{"name", QString(17, 'a')}}, Messages::BadSearch},
        {"a number", c.get(), "User.Find", {{"name", 100}}, Messages::BadSearch},
        {"page 0", c.get(), "User.Find", {{"name", "page"}, {"page", 0}}, Messages::BadRequest},
        {"a page past the last",
         c.get(),
         "User.Find",
         {{"name", "page"}, {"page", Rules::SearchPages + 1}},
         Messages::BadRequest},
    });

    // Recommendations are strangers, never oneself nor anyone asked or asking.
    a->Ask("Friend.Request", Uid(*b));
    // a has just asked b, which rules b out. The stored players are there to fill the list behind
    // c.
    const QList<int> recommended = Ids(a->Ask("Friend.Recommend", {{"type", 1}}));
    EXPECT_EQ(recommended.size(), Rules::Recommendations);
    EXPECT_EQ(recommended[0], Id(*c));
    EXPECT_FALSE(recommended.contains(Id(*a)) || recommended.contains(Id(*b)));
}

TEST_F(FriendsTest, AReportHasAReasonAndAFewWordsOnceADayForEachPairAndReachesTheOperator) {
    // Takes the reason as a JToken, so that a case can send text where a number belongs.
    const auto report = [&](GameClient& target, const JToken& reason, const QString& content) {
        return JObject{{"uid", target.Login["id"]}, {"reason", reason}, {"content", content}};
    };
    a->Ask("User.Black", report(*b, 2, "Moves twice in a row"));
    // The second report of b differs in reason and words and is still refused, because the limit
    // is for the pair. " Rude " has six characters with its blanks, but four count.
    ExpectRefused({
        {"oneself", a.get(), "User.Black", report(*a, 1, "Talks to himself"), Messages::NotToYourself},
        {"nobody",
         a.get(),
         "User.Black",
         {{"uid", 99999}, {"reason", 1}, {"content", "Nobody"}},
         Messages::NoSuchPlayer},
        {"twice a day", a.get(), "User.Black", report(*b, 1, "And is rude"), Messages::ReportedToday},
        {"reason 0", a.get(), "User.Black", report(*c, 0, "No reason"), Messages::BadReport},
        {"reason 6", a.get(), "User.Black", report(*c, 6, "No reason"), Messages::BadReport},
        {"a reason of text", a.get(), "User.Black", report(*c, "1", "No reason"), Messages::BadReport},
        {"4 characters", a.get(), "User.Black", report(*c, 1, " Rude "), Messages::BadReport},
        {"201 characters", a.get(), "User.Black", report(*c, 1, QString(201, 'x')), Messages::BadReport},
        {"a control character", a.get(), "User.Black", report(*c, 1, "Rude \x1b[2J"), Messages::BadReport},
    });
    // The longest text that is accepted, and the pair the other way round, which has its own daily
    // limit.
    b->Ask("User.Black", report(*a, 4, QString(200, 'z')));
    now += Day;
    a->Ask("User.Black", report(*b, 5, "Again, the next day"));

    // The operator's command reads the reports from the server's folder and not through a client.
    // The entry numbered 3 is the one from the next day, so the refused reports left no entries.
    // Reasons 2 and 5 appear as words.
    const QString list = Operator::Run(folder.path(), "reports", {});
    EXPECT_THAT(
        list, testing::AllOf(Mentions(QString("1. ")), Mentions(QString("reported player %1").arg(Id(*b))),
                             Mentions(QString("for cheating")), Mentions(QString("  > Moves twice in a row")),
                             Mentions(QString("3. ")), Mentions(QString("for another reason"))));
}

} // namespace
