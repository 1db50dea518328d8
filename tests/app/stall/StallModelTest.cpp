/*
 * Drives the stall module over a real connection, with a scripted server that answers its requests
 * and also sends pushes of its own. Each test scripts a reply, makes the call and settles, then
 * compares the module's maps, the callbacks' answers and the frames that were sent. The maps live
 * on between calls, so much of the checking is about what a later reply or push replaces, merges
 * or leaves alone. The last test needs no replies from the stall and checks time texts, desk names
 * and the member search directly.
 */
#include "app/stall/StallFixtures.h"
#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "journeys/Journey.h"
#include "online/model/StallModule.h"
#include "social/model/ItemInfo.h"
#include "social/model/PlayerModule.h"
#include "stall/model/StallTime.h"
#include "stall/screens/StallMemberSearch.h"
#include "support/ScriptedServer.h"

using namespace GameClient;
using namespace Testing::Stalls;
using testing::ElementsAre;

namespace {

/// The stall module against a server that the test scripts, after a real login.
class StallModelTest : public Testing::Journey {
protected:
    // Ends the game while `server` is still there, since members are destroyed after this body.
    ~StallModelTest() override { Quit(); }

    void Launch() {
        // The login has to be scripted before the game begins. It uses the fixtures' MyID, so the
        // stalls and members built there belong to this player.
        server.AnswerLogins(JObject{{"token", "T0KEN"}, {"id", MyID}, {"name", "Ann"}});
        Begin({.options = {.server = server.Url()}});
    }
    // A round trip lets the replies and pushes sent before it be handled first.
    void Settle() { RoundTrip(server); }
    static StallModule& Stalls() { return *Client::Ins->stall; }
    // A reference into the live bag entry, so a test can assign a starting count without asking
    // the server.
    static int& Coins() { return Client::Ins->Player->Me.Coin->Amount; }
    /// A callback for an operation, whose answers are then in `answers`.
    Toolkit::Callback<bool> Note() {
        return {this, [this](bool success) { answers.push_back(success); }};
    }
    std::vector<bool> answers;
    void Push(const QString& method, const JObject& params) {
        // A push has the shape of a request coming from the server. Each gets its own rising
        // number, the first being 1001, and is settled so that its effects can be read straight
        // after the call.
        server.Send(JObject{{"T", "Req"}, {"ID", ++_pushes}, {"A", "Stall." + method}, {"P", params}});
        Settle();
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<MyStallInfo>>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows)
            ids.push_back(row->id);
        return ids;
    }

    Testing::ScriptedServer server;

private:
    int _pushes = 1000;
};

TEST_F(StallModelTest, AQueryReplacesTheListsAndTheStallsTakenBack) {
    Launch();
    server.Answer("Stall.queryStall", JObject{{"me", JArray{Row(3, "a"), Row(1, "b"), Row(3, "again")}},
                                              {"hot", JArray{Row(9, "hot", 50)}},
                                              {"favorites", JArray{Row(1, "b")}},
                                              {"delete", JArray{JObject{{"id", 4}}, JObject{{"id", 5}}}}});
    Stalls().Query(Note());
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    // The second row with ID 3 replaces the content of the first but keeps its place, so the order
    // is 3, 1 and not 1, 3.
    EXPECT_THAT(Ids(Stalls().GetStallInfo()), ElementsAre(3, 1));
    EXPECT_EQ(Stalls().MyStallInfoDic.Find(3)->title, "again") << "a later row of the same id replaces it";
    EXPECT_THAT(Ids(Stalls().GetHotStallInfo()), ElementsAre(9));
    EXPECT_THAT(Ids(Stalls().GetLikeStallInfo()), ElementsAre(1));
    EXPECT_THAT(Stalls().deleteList, ElementsAre(4, 5));

    // The next query replaces all of it; one that cannot be read stops where it fails.
    server.Answer(
        "Stall.queryStall",
        JObject{{"me", JArray()}, {"hot", JArray()}, {"favorites", JArray()}, {"delete", JArray()}});
    Stalls().Query(Note());
    Settle();
    EXPECT_TRUE(Stalls().GetStallInfo().empty());
    EXPECT_TRUE(Stalls().deleteList.empty());
    AllowLoggedError("RPC回调发生异常");
    // The row has nothing but an ID and cannot be read. The exception is logged, and the callback
    // is skipped, which is why `answers` stays at two.
    server.Answer("Stall.queryStall", JObject{{"me", JArray{JObject{{"id", 1}}}}, {"delete", JArray()}});
    Stalls().Query(Note());
    Settle();
    EXPECT_THAT(answers, ElementsAre(true, true)) << "a reply that cannot be read calls nobody back";
}

TEST_F(StallModelTest, EnteringAStallReplacesItsDesksAndMembersWithNewRecords) {
    Launch();
    // Desk 1 and the member OppID both come twice, and here the first record stays, unlike the
    // rows of a query, where the later one wins.
    server.Answer("Stall.enterStall", Entered(10, JArray{Desk(1), Desk(2), Desk(1, "first stays")},
                                              JArray{Member(MyID, "Ann", 10), Member(OppID, "Bao", 1, 0, 3),
                                                     Member(OppID, "Again", 1)}));
    Stalls().enterStall(StallID, Note());
    Settle();
    ASSERT_TRUE(Stalls().Info);
    EXPECT_EQ(Stalls().Info->title, "Old Oak");
    EXPECT_EQ(Stalls().Me->duty, DutyType::MASTEER);
    EXPECT_EQ(Stalls().deskDic.Count(), 2);
    EXPECT_EQ(Stalls().deskDic.Find(1)->passwd, "");
    EXPECT_EQ(Stalls().MemberInfos.Find(OppID)->Info.Name, "Bao");
    // Rebuilds the maps of muted and blacklisted members from the member list. Account state 3
    // means both, so Bao is counted in each.
    Stalls().SetNoSpeakNum();
    EXPECT_EQ(Stalls().NoSpeakDic.Count(), 1);
    EXPECT_EQ(Stalls().BlackDic.Count(), 1);
    // Holding the old record keeps it alive, so a new one cannot reuse its address and the
    // comparison further down is sound.
    const std::shared_ptr<StallDeskInfo> before = Stalls().deskDic.Find(1);

    // Another stall leaves nothing of the first.
    JObject other = Entered(1, JArray{Desk(5)}, JArray{Member(MyID, "Ann", 1)});
    // The fixture always builds stall 12, so the ID is changed to make this another stall.
    other["stall"].AsObject()["id"] = 13;
    server.Answer("Stall.enterStall", other);
    Stalls().enterStall(13, Note());
    Settle();
    EXPECT_EQ(Stalls().Info->id, 13);
    EXPECT_FALSE(Stalls().deskDic.Contains(1));
    EXPECT_FALSE(Stalls().MemberInfos.Contains(OppID));
    // Both maps have to be emptied on entering, or Bao from the first stall would still count as
    // muted and blacklisted in this one.
    EXPECT_EQ(Stalls().NoSpeakDic.Count(), 0);
    EXPECT_EQ(Stalls().BlackDic.Count(), 0);
    server.Answer("Stall.enterStall", Entered(10, JArray{Desk(1)}));
    Stalls().enterStall(StallID, Note());
    Settle();
    EXPECT_NE(Stalls().deskDic.Find(1), before) << "a record is built anew at each enter";
    EXPECT_THAT(answers, ElementsAre(true, true, true));
}

TEST_F(StallModelTest, DeskPushesMergeIntoKnownDesksOnlyAndAPartKeepsTheGameAndMaster) {
    Launch();
    // Desk 1 starts with a waiting game, two watchers and a master, which gives the partial pushes
    // below something to lose.
    server.Answer("Stall.enterStall", Entered(10, JArray{Desk(1, "", LiveGame(1, 1, false, 2), MyID)}));
    Stalls().enterStall(StallID, {});
    Settle();
    int desksChanged = 0;
    int rulesChanged = 0;
    StallModule::EventOnStallDeskStall.Register({this, [&] { ++desksChanged; }});
    StallModule::EventEditStallDeskRule.Register({this, [&] { ++rulesChanged; }});

    // A desk nobody has seen is not added, and the push is still told.
    Push("OnStallDesk", {{"desk", JArray{Desk(4, "******")}}});
    EXPECT_FALSE(Stalls().deskDic.Contains(4));
    EXPECT_EQ(desksChanged, 1);

    // This pointer is used to the end of the test: pushes change the known record in place, so a
    // screen that holds it sees the new values.
    const std::shared_ptr<StallDeskInfo> desk = Stalls().deskDic.Find(1);
    // A part of a record: the stake changes, the game and the master stay.
    Push("OnEditStallDeskRule", {{"id", 1}, {"coin", 500}});
    EXPECT_EQ(desk->coin, 500);
    ASSERT_TRUE(desk->DeskInfo);
    EXPECT_EQ(desk->DeskInfo->watcher, 2);
    EXPECT_EQ(desk->master, MyID);
    EXPECT_EQ(rulesChanged, 1);
    // "passwd": null is present and empty; a "mode" that is no object keeps the rule.
    Push("OnEditStallDeskRule", {{"id", 1}, {"passwd", nullptr}, {"mode", 0}});
    EXPECT_EQ(desk->passwd, "");
    EXPECT_EQ(desk->TimeOption.TotalTime, 1200);
    // A whole record without a game is a desk nobody sits at.
    Push("OnStallDesk", {{"desk", JArray{Desk(1, "******", std::nullopt, -1, 200)}}});
    EXPECT_FALSE(desk->DeskInfo);
    EXPECT_EQ(desk->master, -1);
    EXPECT_EQ(desk->passwd, "******");
    EXPECT_EQ(desk->coin, 200);
    // The push for the unknown desk 4 and the whole record of desk 1 make two. The rule pushes are
    // told through the other event.
    EXPECT_EQ(desksChanged, 2);
}

TEST_F(StallModelTest, BuyingDesksTakesTheCoinsTheServerChargedAndAddsOnlyNewDesks) {
    Launch();
    // Set apart from the server's figure, so that the total in the reply cannot be mistaken for
    // what was there before.
    Coins() = 5000;
    server.Answer("Stall.enterStall", Entered(1, JArray{Desk(1)}));
    Stalls().enterStall(StallID, {});
    Settle();
    // Desk 1 is already known, so its altered copy in the reply must be ignored. The description
    // is changed only to make a replacement visible.
    JObject changed = Desk(1);
    changed["desc"] = "not from this reply";
    server.Answer("Stall.buyStallDesk",
                  JObject{{"desk", JObject{{"1", changed}, {"2", Desk(2)}, {"3", Desk(3)}}},
                          {"rewards", JArray{JObject{{"id", 1}, {"amount", 2600}}}}});
    Stalls().BuyStallDesk(StallID, 2, 7, Note());
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    // The reply carries the total that is left, 2,600, and not the 2,400 that was charged.
    EXPECT_EQ(Coins(), 2600) << "the client holds what the server left";
    // One desk known before and two new ones, 2 and 3.
    EXPECT_EQ(Stalls().deskDic.Count(), 3);
    EXPECT_EQ(Stalls().deskDic.Find(1)->desc, "");
    EXPECT_EQ(server.Frames("Stall.buyStallDesk").back()["P"].ToString(), R"({"id":12,"amount":2,"day":7})");
}

TEST_F(StallModelTest, CreatingJoiningFavouritingAndDeletingKeepTheListsAsTheServerSays) {
    Launch();
    Coins() = 3000;
    server.Answer("Stall.createStall", JObject{{"rewards", JArray()}, {"stall", Row(40, "New")}});
    Stalls().CreateMyStall("New", Note());
    Settle();
    EXPECT_TRUE(Stalls().MyStallInfoDic.Contains(40)) << "a reply with no totals still stores the stall";
    EXPECT_EQ(server.Frames("Stall.createStall").back().Get("P.title").ToString(), "New");
    // The caller gives only a title; the notice is filled in by the module.
    EXPECT_EQ(server.Frames("Stall.createStall").back().Get("P.notice").ToString(), "天天");
    server.Answer("Stall.createStall", JObject{{"rewards", JArray{JObject{{"id", 1}, {"amount", 2000}}}},
                                               {"stall", Row(41, "Newer")}});
    Stalls().CreateMyStall("Newer", Note());
    Settle();
    // The reward with ID 1 sets the coins to the total it names, so 3,000 becomes 2,000.
    EXPECT_EQ(Coins(), 2000);

    // Only a whole number is a stall's number.
    for (const char* typed : {"", "abc", "12x", "99999999999"})
        Stalls().JoinMyStall(typed, Note());
    // The last of the inputs above is all digits but too large for an int, so it is turned down
    // like the others, with no request sent and no callback run.
    Settle();
    EXPECT_EQ(server.Count("Stall.joinStall"), 0);
    server.Answer("Stall.joinStall", Row(50, "Joined", 1, OppID));
    Stalls().JoinMyStall("50", Note());
    Settle();
    EXPECT_TRUE(Stalls().MyStallInfoDic.Contains(50));

    server.Answer("Stall.favoritesStall", JObject{{"state", true}, {"id", 50}});
    Stalls().StallCollection(50, Note());
    Settle();
    // Stall 50 can be added because joining it has put its row among the player's own, and the
    // favourite is taken from there.
    EXPECT_TRUE(Stalls().FavoriteStallInfoDic.Contains(50));
    server.Answer("Stall.favoritesStall", JObject{{"state", true}, {"id", 77}});
    Stalls().StallCollection(77, Note());
    Settle();
    EXPECT_FALSE(Stalls().FavoriteStallInfoDic.Contains(77)) << "a stall not among mine has no row to keep";
    server.Answer("Stall.favoritesStall", JObject{{"state", false}, {"id", 50}});
    Stalls().StallCollection(50, Note());
    Settle();
    EXPECT_FALSE(Stalls().FavoriteStallInfoDic.Contains(50));
    server.Refuse("Stall.favoritesStall", "No");
    Stalls().StallCollection(50, Note());
    Settle();

    server.Answer("Stall.deleteStall", JObject{{"id", 40}});
    Stalls().DeleteStall(40, Note());
    Settle();
    EXPECT_FALSE(Stalls().MyStallInfoDic.Contains(40));
    // Two stalls created, one joined, three favourite requests answered and one stall deleted make
    // seven. The four unusable numbers and the refusal add none.
    EXPECT_THAT(answers, ElementsAre(true, true, true, true, true, true, true))
        << "a refused favourite calls nobody";
}

TEST_F(StallModelTest, MemberPushesAndRequestsKeepTheMutedAndBlacklistedMaps) {
    Launch();
    // Account state 1 is muted only and 2 is blacklisted only, so each of the two members starts
    // in one map.
    server.Answer("Stall.enterStall", Entered(10, JArray{},
                                              JArray{Member(MyID, "Ann", 10), Member(OppID, "Bao", 1, 0, 1),
                                                     Member(9, "Cai", 1, 0, 2)}));
    Stalls().enterStall(StallID, {});
    Settle();
    int changes = 0;
    StallModule::EventOnMemberStall.Register({this, [&] { ++changes; }});
    Stalls().SetNoSpeakNum();
    ASSERT_EQ(Stalls().NoSpeakDic.Count(), 1);

    // A push that lifts the mute; the name stays; a stranger changes nothing, and each is told.
    JObject lifted = Member(OppID, "Someone else", 1, 3, 0, 4);
    // The state, desk and account state are taken from the push, but the name sent with them is
    // not.
    Push("OnMemberChange", lifted);
    Push("OnMemberChange", Member(404, "Nobody", 1));
    EXPECT_EQ(changes, 2);
    const std::shared_ptr<StallMemberInfo> bao = Stalls().MemberInfos.Find(OppID);
    EXPECT_EQ(bao->Info.Name, "Bao");
    EXPECT_EQ(bao->state, StateType::PLAYING);
    EXPECT_EQ(bao->deskID, 4);
    // The count is taken again from the members, and Bao's account state is now 0.
    Stalls().SetNoSpeakNum();
    EXPECT_EQ(Stalls().NoSpeakDic.Count(), 0);

    // Muting the blacklisted one: the server says both, and the member is in both maps.
    const std::shared_ptr<StallMemberInfo> cai = Stalls().MemberInfos.Find(9);
    server.Answer("Stall.setStallMemberForbid", JObject{{"accountState", 3}});
    cai->SetStallMemberForbid(true, Note());
    // Muting twice must leave a single entry, as the map is keyed by the member's ID.
    cai->SetStallMemberForbid(true, Note());
    Settle();
    EXPECT_EQ(cai->accountState, AccountStateType::ALL);
    EXPECT_EQ(Stalls().NoSpeakDic.Count(), 1);
    EXPECT_TRUE(Stalls().BlackDic.Contains(9));
    // Lifting it takes the member out of the muted map, whatever the reply says.
    cai->SetStallMemberForbid(false, Note());
    Settle();
    EXPECT_FALSE(Stalls().NoSpeakDic.Contains(9));
    EXPECT_EQ(server.Frames("Stall.setStallMemberForbid").back()["P"].ToString(),
              R"({"id":12,"memberID":9,"state":false})");
    server.Answer("Stall.setStallMemberAuthor", JObject{{"duty", 9}});
    bao->SetStallMemberAuthor(true, Note());
    Settle();
    // Duty 9 in the reply is a manager, just as 10 is the stall's master on entering.
    EXPECT_EQ(bao->duty, DutyType::MANAGER);
    // Three requests about muting and one about the duty were answered.
    EXPECT_THAT(answers, ElementsAre(true, true, true, true));
}

TEST_F(StallModelTest, MembersOnlinePushesChangeTheRowsOfEveryListThatHoldsTheStall) {
    Launch();
    // The same stall stands in two lists, each with a row of its own, so a push has to update
    // both.
    server.Answer("Stall.queryStall", JObject{{"me", JArray{Row(StallID, "a", 1)}},
                                              {"hot", JArray{Row(StallID, "a", 1)}},
                                              {"favorites", JArray()},
                                              {"delete", JArray()}});
    Stalls().Query({});
    Settle();
    int told = 0;
    StallModule::EventOnNumberEnter.Register({this, [&] { ++told; }});
    StallModule::EventOnNumberLeave.Register({this, [&] { ++told; }});
    Push("OnMemberEnter", {{"id", StallID}, {"online", 5}});
    EXPECT_EQ(Stalls().MyStallInfoDic.Find(StallID)->num, 5);
    EXPECT_EQ(Stalls().HotStallInfoDic.Find(StallID)->num, 5);
    Push("OnMemberLeave", {{"id", StallID}});
    EXPECT_EQ(Stalls().MyStallInfoDic.Find(StallID)->num, 0) << "no count is nobody";
    Push("OnMemberEnter", {{"id", 99}, {"online", 5}});
    // The push for stall 99, which is in no list, changes no row but is still told.
    EXPECT_EQ(told, 3);
}

TEST_F(StallModelTest, TimeSpansDeskNamesAndMemberSearchesFollowTheirRules) {
    Launch();
    const auto t = [](const char* key, qint64 n) { return LocalizedUtil::t(key, n); };
    // Each pair sits on either side of a change of unit, and the division drops the remainder:
    // 3,599 seconds are 59 minutes and 86,399 are 23 hours. From 30 days, 2,592,000 seconds, the
    // text is the one for no end, and a negative span stays in seconds.
    const std::pair<qint64, QString> spans[] = {
        {59, t(LString::STALL_TIME_SECONDS, 59)},   {60, t(LString::STALL_TIME_MINUTES, 1)},
        {3599, t(LString::STALL_TIME_MINUTES, 59)}, {3600, t(LString::STALL_TIME_HOURS, 1)},
        {86399, t(LString::STALL_TIME_HOURS, 23)},  {86400, t(LString::STALL_TIME_DAYS, 1)},
        {2591999, t(LString::STALL_TIME_DAYS, 29)}, {2592000, LocalizedUtil::t(LString::STALL_TIME_FOREVER)},
        {-5, t(LString::STALL_TIME_SECONDS, -5)},
    };
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(StallTimeSpan(seconds), text) << seconds;

    StallDeskInfo desk(Desk(1));
    // Without a description the flag chooses between the plain text and the one with the owner's
    // name. A description, once set, goes before both.
    EXPECT_EQ(desk.GetDeskName(true), LocalizedUtil::t(LString::STALL_DESK_NONE));
    EXPECT_EQ(desk.GetDeskName(false), LocalizedUtil::t(LString::STALL_DESK_GIVEN, "Ann"));
    desk.desc = "Quiet corner";
    EXPECT_EQ(desk.GetDeskName(true), "Quiet corner");

    std::vector<std::shared_ptr<StallMemberInfo>> members;
    // The names and IDs are picked to collide: "a12b" contains 12, 112 contains it as an ID, and
    // three names hold characters that mean something in a pattern.
    for (const auto& [id, name] : {std::pair(12, "Lan"), {112, "a12b"}, {3, "x.y"}, {4, "[z"}, {5, "Lan*"}})
        members.push_back(std::make_shared<StallMemberInfo>(Member(id, name, 1)));
    const auto found = [&](const QString& text) {
        std::vector<int> ids;
        for (const auto& member : SearchMembers(members, text))
            ids.push_back(member->id);
        return ids;
    };
    // An empty search keeps all members in their given order.
    EXPECT_THAT(found(""), ElementsAre(12, 112, 3, 4, 5));
    EXPECT_THAT(found("12"), ElementsAre(12)) << "a number is an id, not a part of a name";
    // The sign is accepted as part of a number, so this is ID 12 again. A "+" alone is no number
    // and is looked for in the names, where it does not occur.
    EXPECT_THAT(found("+12"), ElementsAre(12));
    EXPECT_THAT(found("+"), ElementsAre());
    // Eleven digits do not fit an int, and no name contains them, so the result is empty and not
    // some other ID.
    EXPECT_THAT(found("12345678901"), ElementsAre());
    // Read as a pattern, a dot would match all five names.
    EXPECT_THAT(found("."), ElementsAre(3)) << "the text is matched as written";
    EXPECT_THAT(found("["), ElementsAre(4));
    EXPECT_THAT(found("*"), ElementsAre(5));
    // A text is found anywhere in a name, so "Lan*" matches too, and the results keep the list's
    // order.
    EXPECT_THAT(found("Lan"), ElementsAre(12, 5));
}

} // namespace
