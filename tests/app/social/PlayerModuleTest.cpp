/*
 * Follows the player's coins, progress, skins and location through logins, dropped connections and
 * changes of account. A test first scripts the next login reply, then launches the game or drops
 * its connection, and finally reads the client's state and the frames the server received. The
 * scripted server and the local store are the two sides being compared, so a login must be settled
 * before either is read.
 */
#include "app/social/ModelTest.h"
#include "framework/store/PrefstoreAES.h"
#include "support/ScriptedServer.h"

using namespace GameClient;
using Tessel::Security::PrefstoreAES;
using testing::ElementsAre;

namespace {

/// What a login does to the player, against a server that can answer anything.
class PlayerModuleTest : public Testing::ModelTest {
protected:
    // These requests follow a login or come from Settle(). They get a plain answer by default,
    // since Settle() would wait in vain if User.GetUserInfo had none.
    PlayerModuleTest() {
        for (const char* action : {"User.MergeLocalItem", "User.UploadEndGame", "User.UploadLocal",
                                   "User.GetUserInfo", "User.ClearRewardCoin"})
            server.Answer(action);
    }
    // The game has to end here, while `server` still exists: members are destroyed only after this
    // body has run.
    ~PlayerModuleTest() override { Quit(); }

    /// The next login, by whatever action, is that of the account `id` and has these members too.
    void NextLogin(int id, const QString& members) {
        JObject reply{{"token", "secret"}, {"id", id}, {"name", "Lan"}, {"avatar", 4}};
        // All three slots are present because a skin list that lacks one is rejected.
        reply["currentSkin"] = JObject{{"101", 101}, {"201", 201}, {"301", 301}};
        // The test's members are merged last and so win over the defaults above.
        reply.Merge(JObject::Parse("{" + members + "}").value());
        for (const char* action : {"User.Online", "User.Login", "User.Reconnect"})
            server.Answer(action, reply);
    }

    void Launch(int id, const QString& members = {}) {
        NextLogin(id, members);
        LogIn({.options = {.server = server.Url()}});
    }

    /// A second login of the same run.
    void Reconnect(int id, const QString& members = {}) {
        NextLogin(id, members);
        // Counted before the connection is dropped, so that the wait below ends on the merge of
        // the new login and not on an earlier one.
        const int merges = server.Count("User.MergeLocalItem");
        server.Drop();
        WaitUntil([&] { return server.Count("User.MergeLocalItem") > merges; });
        Settle();
        Settle(); // what the merge's reply has sent
    }

    QStringList Uploads() const {
        QStringList uploads;
        for (const JObject& frame : server.Frames("User.UploadEndGame"))
            uploads << frame.Get("P.info").ToString();
        return uploads;
    }

    Testing::ScriptedServer server;
};

TEST_F(PlayerModuleTest, TheGuestHasNoCoinsToAddToAndSpendsOnlyOnceLoggedIn) {
    // With its login left unanswered the game runs on as a guest.
    server.Ignore("User.Online");
    Start({.options = {.server = server.Url()}});

    EXPECT_EQ(Player().Me.ID, PlayerInfo::NoPlayer);
    EXPECT_EQ(Player().Local(), "全国");
    EXPECT_FALSE(Player().AddCoinByAd(100));
    Player().CostCoin(0, Note(), false);
    Advance(1);
    // Even a price of 0 gets no answer while nobody is logged in.
    EXPECT_THAT(answers, ElementsAre());
}

TEST_F(PlayerModuleTest, ASpendWhileLoggedOutWaitsForTheLoginAndIsMadeOnTheServersCount) {
    Launch(7, R"("bag": {"1": {"id":1, "amount":900}})");
    // Leaving the reconnect unanswered holds the player in the logged-out state for as long as the
    // test needs.
    server.Ignore("User.Reconnect");
    server.Drop();
    WaitUntil([&] { return server.Count("User.Reconnect") == 1; });
    ASSERT_FALSE(Client().Network->IsLogin());

    // Nothing is spent that the server cannot hear of.
    Player().CostCoin(100, Note(), false);
    Advance(1);
    EXPECT_THAT(answers, ElementsAre());
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(server.Count("Item.SetAmount"), 0);

    // The login brings the server's count, and the spend is made on that.
    server.Answer("Item.SetAmount", JObject{{"id", 1}, {"amount", 700}});
    // The login brings 800 coins in place of the 900 the client still shows, so the waiting spend
    // of 100 must upload 700 and not 800.
    server.Reply(server.Frames("User.Reconnect").back(),
                 JObject{{"token", "secret"},
                         {"id", 7},
                         {"name", "Lan"},
                         {"bag", JObject{{"1", JObject{{"id", 1}, {"amount", 800}}}}}});
    WaitUntil([&] { return !answers.empty(); });
    Settle();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(server.Frames("Item.SetAmount").back().Get("P.amount").AsInt(), 700);
    EXPECT_EQ(Coins(), 700);
}

TEST_F(PlayerModuleTest, ProgressIsMergedAndUploadedOnlyWhenTheServerLacksSome) {
    PrefstoreAES::SetString("EndGame", R"({"1":5})");
    // The higher value wins for each key: 5 over 3 for "1", while "2" is taken from the server.
    // The text under "3" is no number and is dropped.
    Launch(7, R"("endGame": {"1":3, "2":1, "3":"rubbish"})");
    EXPECT_EQ(PrefstoreAES::GetString("EndGame"), R"({"1":5,"2":1})");

    // The server is ahead with 4 for "2" and lacks nothing, so nothing is uploaded. The next login
    // lacks "1" and brings on the second upload, and the last matches and sends none.
    Reconnect(7, R"("endGame": {"2":4, "1":5})");
    Reconnect(7, R"("endGame": {"2":6})");
    Launch(7, R"("endGame": {"1":5, "2":6})");
    EXPECT_THAT(Uploads(), ElementsAre(R"({"1":5,"2":1})", R"({"1":5,"2":6})"));
}

TEST_F(PlayerModuleTest, AnotherAccountStartsAfreshAndScreensKeepTheirEntries) {
    Launch(7, R"("endGame": {"1":9}, "bag": {"1": {"id":1, "amount":900}, "4": {"id":4, "amount":3}})");
    Client().Skin->ChangeSkin(SkinType::Piece, AddItem(312, ItemType::PieceSkin));
    // Screens hold on to these pointers, so the change of account has to empty the entries in
    // place and not replace them.
    const ItemInfo* coins = Player().Me.Coin;
    const ItemInfo* hints = &Entry(ItemType::TipCard);
    int changes = 0;
    hints->Data->OnAmountChange.Add({this, [&] { ++changes; }});

    // The new account's state must come from the login reply alone, even when the merge is
    // refused.
    server.Refuse("User.MergeLocalItem", "Busy");
    Reconnect(8, R"("bag": {"1": {"id":1, "amount":0}})");

    EXPECT_EQ(Player().Me.Coin, coins);
    EXPECT_EQ(coins->Amount, 0);
    // The new bag has no tip cards, so the 3 of the old account drop to 0, and that is announced
    // once.
    EXPECT_EQ(hints->Amount, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(SkinModule::CurrentSkinId(SkinType::Piece), 301);
    // The 9 reached by account 7 is neither kept here nor uploaded for account 8.
    EXPECT_EQ(PrefstoreAES::GetString("EndGame"), "{}");
    EXPECT_THAT(Uploads(), ElementsAre());
}

TEST_F(PlayerModuleTest, ProgressDoesNotPassToAnotherAccountAcrossLaunches) {
    Launch(7, R"("endGame": {"1":9})");
    Launch(8, R"("endGame": {"2":1})");

    // The progress stored by account 7 is still on the device at this launch, and must not be
    // merged into that of account 8.
    EXPECT_EQ(Player().UnlockedEndGame.ToString(), R"({"2":1})");
    EXPECT_THAT(Uploads(), ElementsAre());
}

TEST_F(PlayerModuleTest, ACompensationIsClearedOnlyOnceTheCoinsAreStored) {
    const QString owed = R"("bag": {"1": {"id":1, "amount":10}}, "coinReward": 5, "rewardCoin": 300)";
    server.Refuse("Item.SetAmount", "Disk full");
    Launch(7, owed);
    Settle();
    // The coins could not be stored, so the compensation must stay on the server for the next
    // login to bring again.
    EXPECT_EQ(server.Count("User.ClearRewardCoin"), 0);

    server.Answer("Item.SetAmount", JObject{{"id", 1}, {"amount", 315}});
    Reconnect(7, owed);
    WaitUntil([&] { return server.Count("User.ClearRewardCoin") == 1; });
    // 10 + 5 + 300 = 315. The second login starts again from the server's 10, so the amounts owed
    // are not added twice.
    EXPECT_EQ(server.Frames("Item.SetAmount").back().Get("P.amount").AsInt(), 315);
}

TEST_F(PlayerModuleTest, TheLocationGoesToTheServerAndTheTipIsRememberedHere) {
    Launch(7, R"("location": "广东|深圳")");
    Player().UploadLocal();
    // The tip's setting is kept on the device: the second launch finds it although the login reply
    // does not mention it.
    Player().SetShowLocalTip(false);
    Settle();
    EXPECT_EQ(server.Frames("User.UploadLocal").at(0).Get("P.local").AsString(), "广东|深圳");

    Launch(7);
    EXPECT_FALSE(Player().ShowLocalTip());
}

} // namespace
