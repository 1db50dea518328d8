#include "server/model/Season.h"
#include "server/ServerTest.h"
#include "server/base/Messages.h"
#include "server/model/Catalogue.h"

using namespace Server;

namespace {

/// Red mates in three when black helps.
const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};
constexpr qint64 SeasonSeconds = 90 * 24 * 60 * 60;
const JObject SeasonDesk{{"mode", 6}, {"coin", 0}};

class SeasonTest : public ServerTest {
protected:
    /// Red and black at a season desk, with their game started.
    void StartMatch() {
        if (!red) {
            red = Visitor("device-red");
            black = Visitor("device-black");
        }
        desk = red->Ask("Desk.Join", SeasonDesk);
        black->Ask("Desk.Join", SeasonDesk);
        red->Pushed("Desk.OnPlayerJoin");
        red->Ask("Desk.ChangeReady", {{"ready", true}});
        black->Ask("Desk.ChangeReady", {{"ready", true}});
        red->Pushed("Desk.OnStart");
        black->Pushed("Desk.OnStart");
    }

    void Mate() {
        for (int move = 0; move < MatingGame.size(); ++move) {
            GameClient& mover = move % 2 == 0 ? *red : *black;
            GameClient& other = move % 2 == 0 ? *black : *red;
            mover.Ask("Game.AddMove", {{"mv", MatingGame[move]}, {"result", 0}, {"v", 2}});
            other.Pushed("Game.OnAddMove");
        }
    }

    JObject Finish(GameClient& client) { return client.Pushed("Game.OnFinish")["P"].AsObject(); }
    JToken Lobby(GameClient& client) { return client.Ask("Season.Clear"); }
    void SetTickets(GameClient& client, int tickets) {
        Sql(QString("UPDATE season_player SET tickets = %1 WHERE player = %2")
                .arg(tickets)
                .arg(client.Login["id"].OptInt()));
    }
    void SetSeasonScore(GameClient& client, int score) {
        Sql(QString("UPDATE player SET season_score = %1 WHERE id = %2")
                .arg(score)
                .arg(client.Login["id"].OptInt()));
    }

    std::unique_ptr<GameClient> red, black;
    JToken desk;
};

TEST_F(SeasonTest, TwoPlayersPlayASeasonMatchForTheScoreThatOnlyTheServerBooks) {
    red = Visitor("device-red");
    black = Visitor("device-black");
    EXPECT_THAT(Lobby(*red), IsJson(R"({"cur":0,"remain":90,"curId":1,"ticket":3})"));
    StartMatch();
    // A season desk seats with its season score, and its start costs a ticket and no coins.
    EXPECT_EQ(desk["mode"].OptInt(), 6);
    EXPECT_EQ(desk["myPlayer"]["sScore"].OptInt(), 0);
    for (GameClient* player : {red.get(), black.get()}) {
        EXPECT_EQ(Lobby(*player)["ticket"].OptInt(), 2);
        EXPECT_EQ(player->Amount(Coin), 2000);
    }

    Mate();
    // The loser's score does not fall below 0.
    EXPECT_THAT(Finish(*red), IsJson(R"({"result":1,"scoreChange":[16,0],"winner":0})"));
    EXPECT_THAT(Finish(*black), IsJson(R"({"result":1,"scoreChange":[16,0],"winner":0})"));
    EXPECT_EQ(Lobby(*red)["cur"].OptInt(), 16);
    EXPECT_EQ(Lobby(*black)["cur"].OptInt(), 0);
    EXPECT_EQ(red->Ask("Desk.Resume")["myPlayer"]["sScore"].OptInt(), 16);
    EXPECT_EQ(red->Ask("Desk.Resume")["myPlayer"]["score"].OptInt(), 16);
    // A season match pays no stake.
    EXPECT_EQ(red->ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}), Messages::NothingEarned.En);
    EXPECT_EQ(red->Amount(Coin), 2000);

    const JToken ranking = black->Ask("Season.FetchRankList", {{"count", 50}});
    ASSERT_EQ(ranking["list"].AsArray().Count(), 2);
    EXPECT_EQ(ranking["list"][0]["id"], red->Login["id"]);
    EXPECT_EQ(ranking["list"][0]["sScore"].OptInt(), 16);
    EXPECT_EQ(ranking["list"][0]["index"].OptInt(), 1);
    EXPECT_EQ(ranking["me"]["index"].OptInt(), 2);
    // The lobby's top places: the count bounds the list, not the player's own place.
    const JToken top = black->Ask("Season.FetchRankList", {{"count", 1}});
    EXPECT_EQ(top["list"].AsArray().Count(), 1);
    EXPECT_EQ(top["me"]["index"].OptInt(), 2);
    // One who has played no season match has no place.
    EXPECT_EQ(Visitor("device-new")->Ask("Season.FetchRankList", {{"count", 3}})["me"]["index"].OptInt(), 0);
    for (const int count : {0, 51})
        EXPECT_FALSE(red->ErrorOf("Season.FetchRankList", {{"count", count}}).isEmpty()) << count;

    // The next game at the desk costs the next ticket.
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnStart");
    EXPECT_EQ(Lobby(*red)["ticket"].OptInt(), 1);
}

TEST_F(SeasonTest, ASeasonDeskSeatsOnlyWithATicketAndABuyRefillsThemOnlyWhenNoneIsLeft) {
    red = Visitor("device-red");
    black = Visitor("device-black");
    struct Case {
        const char* what;
        JObject params;
        const Message& refusal;
    };
    const Case joins[] = {
        {"a stake", {{"mode", 6}, {"coin", 200}}, Messages::NoSuchField},
        {"a friend battle", {{"mode", 5}, {"coin", 0}}, Messages::BadRequest},
        {"a mode beyond", {{"mode", 7}, {"coin", 0}}, Messages::BadRequest},
    };
    for (const Case& join : joins) {
        SCOPED_TRACE(join.what);
        EXPECT_EQ(red->ErrorOf("Desk.Join", join.params), join.refusal.En);
    }
    // Buying while tickets are left takes nothing.
    EXPECT_EQ(red->ErrorOf("Season.BuyTicket"), Messages::TicketsLeft.En);
    EXPECT_EQ(red->Amount(Coin), 2000);

    // A ticket is spent at the start, not at the seat: one who leaves first keeps it.
    red->Ask("Desk.Join", SeasonDesk);
    red->Ask("Desk.Leave");
    EXPECT_EQ(Lobby(*red)["ticket"].OptInt(), 3);

    // A ticket gone after sitting down keeps the player from readying, and from a start.
    SetTickets(*red, 1);
    red->Ask("Desk.Join", SeasonDesk);
    black->Ask("Desk.Join", SeasonDesk);
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    SetTickets(*red, 0);
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnKickout");
    EXPECT_FALSE(black->HasPushed("Desk.OnStart"));
    EXPECT_EQ(Lobby(*black)["ticket"].OptInt(), 3);
    EXPECT_EQ(red->ErrorOf("Desk.Join", SeasonDesk), Messages::NoTicket.En);
    EXPECT_FALSE(red->ErrorOf("Desk.Resume").isEmpty());

    // A purchase that the coins do not reach takes nothing and gives nothing.
    Sql(QString("UPDATE bag SET amount = 499 WHERE item = 1 AND player = %1").arg(red->Login["id"].OptInt()));
    EXPECT_EQ(red->ErrorOf("Season.BuyTicket"), Messages::NotEnoughCoins.En);
    EXPECT_EQ(red->Amount(Coin), 499);
    EXPECT_EQ(Lobby(*red)["ticket"].OptInt(), 0);

    Sql(QString("UPDATE bag SET amount = 2000 WHERE item = 1 AND player = %1")
            .arg(red->Login["id"].OptInt()));
    EXPECT_THAT(red->Ask("Season.BuyTicket"), IsJson(R"({"ticket":3,"coin":1500})"));
    EXPECT_EQ(red->Amount(Coin), 1500);
    EXPECT_EQ(red->ErrorOf("Season.BuyTicket"), Messages::TicketsLeft.En);
    EXPECT_EQ(red->Amount(Coin), 1500);
    EXPECT_EQ(red->Ask("Desk.Join", SeasonDesk)["mode"].OptInt(), 6);
}

TEST_F(SeasonTest, ASeasonLossIsNotWonBackAndNoOtherScoreMoves) {
    StartMatch();
    SetSeasonScore(*black, 500);
    SetSeasonScore(*red, 500);
    black->Ask("Game.GiveUp");
    EXPECT_THAT(Finish(*black), IsJson(R"({"result":4,"scoreChange":[16,-16],"winner":0})"));
    EXPECT_EQ(black->ErrorOf("Desk.AddScoreByAd", {{"score", -16}}), Messages::NothingEarned.En);
    const JToken profile = red->Ask("User.GetUserInfo", {{"id", black->Login["id"]}});
    EXPECT_EQ(profile["sScore"].OptInt(), 484);
    EXPECT_EQ(profile["nScore"].OptInt(), 1000);
    EXPECT_EQ(profile["rScore"].OptInt(), 0);
}

TEST_F(SeasonTest, APlayerLeftAloneGetsARobotWhoseGamesCountAndCostATicket) {
    red = Visitor("device-red");
    Lobby(*red);
    SetSeasonScore(*red, 500);
    red->Ask("Desk.Join", SeasonDesk);
    now += 5;
    EXPECT_TRUE(red->Pushed("Desk.OnPlayerJoin")["P"]["player"]["robot"].OptBool());
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnStart");
    red->Ask("Game.GiveUp");
    EXPECT_THAT(Finish(*red), IsJson(R"({"result":4,"scoreChange":[-16,16],"winner":1})"));
    EXPECT_THAT(Lobby(*red), IsJson(R"({"cur":484,"remain":90,"curId":1,"ticket":2})"));
}

TEST_F(SeasonTest, TheRobotGrowsStrongerWithThePlayersTier) {
    // The tiers begin at 0, 550, 1650, 3300 and 5500; the robot has three strengths.
    const std::pair<int, int> cases[] = {{-5, 0},   {0, 0},    {549, 0},  {600, 0},  {1650, 1},
                                         {3300, 1}, {5499, 1}, {5500, 2}, {99999, 2}};
    for (const auto& [score, strength] : cases)
        EXPECT_EQ(Season::RobotStrength(score, 3), strength) << score;
}

TEST(SeasonRewardTest, AScoreEarnsEachBandUpToItsOwnAndTheSkinsOfTheSettledSeasonThatExist) {
    const std::vector<SeasonBand> bands{{0, 200, 0}, {100, 500, 100}, {200, 1000, 200}, {300, 4000, 300}};
    const auto catalogued = [](int item) { return item == 1007 || item == 2007; };
    struct Case {
        int score;
        int coins;
        std::vector<int> skins;
    };
    const Case cases[] = {
        {0, 200, {}},
        {199, 700, {1007}},
        {200, 1700, {1007, 2007}},
        // The pieces of season 7 are not in the catalogue: the band's coins come without them.
        {5000, 5700, {1007, 2007}},
    };
    for (const Case& test : cases) {
        const SeasonReward reward = SeasonReward::Of(bands, test.score, 7, catalogued);
        EXPECT_EQ(reward.Coins, test.coins) << test.score;
        EXPECT_EQ(reward.Skins, test.skins) << test.score;
    }
}

TEST_F(SeasonTest, AnEndedSeasonSettlesOnceAtTheFirstLobbyOfTheNext) {
    StartMatch();
    Mate();
    Finish(*red);
    Finish(*black);
    red->Ask("Desk.Leave");
    black->Ask("Desk.Leave");
    SetSeasonScore(*red, 600);
    EXPECT_EQ(black->Ask("User.GetUserInfo", {{"id", red->Login["id"]}})["sScore"].OptInt(), 600);
    auto idle = Visitor("device-idle");
    Lobby(*idle);

    // The server's first day began at midnight, half a day before the test's clock.
    now += SeasonSeconds - Day / 2 - 1;
    EXPECT_EQ(Lobby(*red)["remain"].OptInt(), 1);
    now += 1;
    // Others see the new season's score at once, before the player has come to it.
    EXPECT_EQ(black->Ask("User.GetUserInfo", {{"id", red->Login["id"]}})["sScore"].OptInt(), 0);
    // The bands from 0 and from 550: 200 and 500 coins.
    EXPECT_THAT(
        Lobby(*red),
        IsJson(
            R"({"cur":0,"remain":90,"curId":2,"ticket":3,"last":600,"rewards":[{"id":1,"amount":2700},{"id":1001,"amount":1}]})"));
    EXPECT_EQ(red->Amount(Coin), 2000 + 700);
    EXPECT_THAT(
        Lobby(*black),
        IsJson(
            R"({"cur":0,"remain":90,"curId":2,"ticket":3,"last":0,"rewards":[{"id":1,"amount":2200},{"id":1001,"amount":1}]})"));
    EXPECT_EQ(black->Amount(Coin), 2000 + 200);
    // One who played no season match has nothing to settle.
    EXPECT_THAT(Lobby(*idle), IsJson(R"({"cur":0,"remain":90,"curId":2,"ticket":3})"));
    EXPECT_EQ(idle->Amount(Coin), 2000);

    // Seen again, also after a restart and a new login, it pays nothing more.
    EXPECT_THAT(Lobby(*red), IsJson(R"({"cur":0,"remain":90,"curId":2,"ticket":3})"));
    Restart();
    red = Visitor("device-red");
    idle = Visitor("device-idle");
    EXPECT_THAT(Lobby(*red), IsJson(R"({"cur":0,"remain":90,"curId":2,"ticket":3})"));
    EXPECT_EQ(red->Amount(Coin), 2700);
    EXPECT_THAT(red->Ask("Season.SeasonLog"), IsJson(R"([{"id":1,"score":600}])"));
    EXPECT_THAT(idle->Ask("Season.SeasonLog"), IsJson("[]"));
    // The ranking of the new season starts empty.
    EXPECT_EQ(red->Ask("Season.FetchRankList", {{"count", 50}})["list"].AsArray().Count(), 0);
}

TEST_F(SeasonTest, ASeasonThatWasNotVisitedIsSettledUnderItsOwnNumber) {
    StartMatch();
    black->Ask("Game.GiveUp");
    Finish(*red);
    red->Ask("Desk.Leave");
    now += 2 * SeasonSeconds;
    EXPECT_THAT(
        Lobby(*red),
        IsJson(
            R"({"cur":0,"remain":90,"curId":3,"ticket":3,"last":16,"rewards":[{"id":1,"amount":2200},{"id":1001,"amount":1}]})"));
    EXPECT_THAT(red->Ask("Season.SeasonLog"), IsJson(R"([{"id":1,"score":16}])"));
}

TEST_F(SeasonTest, AfterTheLastSeasonTheLobbyStaysButSeatsAndSellsNothing) {
    red = Visitor("device-red");
    now += 9 * SeasonSeconds;
    EXPECT_EQ(Lobby(*red)["curId"].OptInt(), 10);
    EXPECT_EQ(red->Ask("Desk.Join", SeasonDesk)["mode"].OptInt(), 6);
    now += SeasonSeconds;
    // A seat taken in the last season starts no game after it.
    EXPECT_EQ(red->ErrorOf("Desk.ChangeReady", {{"ready", true}}), Messages::SeasonsOver.En);
    red->Ask("Desk.Leave");
    EXPECT_EQ(Lobby(*red)["curId"].OptInt(), 11);
    EXPECT_EQ(red->ErrorOf("Desk.Join", SeasonDesk), Messages::SeasonsOver.En);
    SetTickets(*red, 0);
    EXPECT_EQ(red->ErrorOf("Season.BuyTicket"), Messages::SeasonsOver.En);
    EXPECT_EQ(red->Amount(Coin), 2000);
}

} // namespace
