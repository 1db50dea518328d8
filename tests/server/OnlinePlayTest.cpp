/*
 * Plays whole online games against a running server: two visitors sit down, get ready, move and
 * finish, with spectators and robots where a test needs them. StartGame and Play carry the usual
 * course, and played tracks whose turn it is. Requests go out with Ask or ErrorOf, and their
 * effect on others is read with Pushed, which takes pushes off a client's list in order, so the
 * pushes of one game must be taken before waiting for those of the next. Waiting times pass by
 * moving now.
 */
#include "server/ServerTest.h"
#include "server/base/Messages.h"
#include "server/model/Catalogue.h"
#include "server/model/Referee.h"

#include <QRegularExpression>

using namespace Server;

namespace {

/// Red mates in three when black helps: the shortest game there is.
const QList<int> MatingGame{33956, 17203, 34180, 18232, 13701};
/// After the opening, red checks from two squares while black steps back and forth.
const QList<int> PerpetualOpening{33956, 18230, 34436, 22087};
// Red has the first and third move. The four bring the position back, so the list can be appended
// to itself, and the opening before it has an even length, which leaves red to move at its start.
const QList<int> PerpetualCycle{34694, 13879, 34439, 14134};
// Gives the codes without brackets; callers put them in [%1] to compare them with a moveList, and
// an empty list then reads as [].
QString MovesText(const QList<int>& moves) {
    QStringList codes;
    for (const int move : moves)
        codes << QString::number(move);
    return codes.join(',');
}

/// Red's cannon from b2 to e2, a legal first move that ends nothing.
constexpr int QuietMove = 33956;

// Holds the two players of one game. The helpers send through red and black, so a test that
// reconnects a player has to put the new client in its place, and one that moves or undoes without
// Play has to set played itself.
class OnlinePlayTest : public ServerTest {
protected:
    /// Red and black at a Normal5 desk of the cheapest field, with their game started.
    void StartGame(const QString& devices = "device") {
        // Red joins first and so gets side 0; black's join then finds that desk. A prefix not used
        // before gives new players, with full coins and the starting score.
        red = Visitor(devices + "-red");
        black = Visitor(devices + "-black");
        desk = red->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
        EXPECT_THAT(black->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}})["oppPlayer"]["id"],
                    IsJson(red->Login["id"].ToJsonString()));
        EXPECT_EQ(red->Pushed("Desk.OnPlayerJoin")["P"]["player"]["id"], black->Login["id"]);
        red->Ask("Desk.ChangeReady", {{"ready", true}});
        black->Ask("Desk.ChangeReady", {{"ready", true}});
        // Both start pushes are taken here, so that a later wait for Desk.OnStart is for the next
        // game.
        EXPECT_THAT(red->Pushed("Desk.OnStart")["P"]["side"], IsJson("0"));
        EXPECT_THAT(black->Pushed("Desk.OnStart")["P"]["side"], IsJson("1"));
    }

    // Sends each move from the side whose turn it is and waits until the other side has been told
    // of it, which keeps the moves in order and uses up the opponent's pushes. Both references are
    // taken before played changes, since the turn is worked out from it: with 3 moves played,
    // black is next.
    void Play(const QList<int>& moves) {
        for (const int move : moves) {
            GameClient& mover = MovesNext() == 0 ? *red : *black;
            GameClient& other = MovesNext() == 0 ? *black : *red;
            mover.Ask("Game.AddMove", {{"mv", move}, {"result", 0}, {"v", 2}});
            EXPECT_EQ(other.Pushed("Game.OnAddMove")["P"]["mv"].OptInt(), move);
            ++played;
        }
    }
    int MovesNext() const { return played % 2; }

    // Takes one finish push off the client's list, so a test with several games has to call it
    // once per game for each player.
    JObject Finish(GameClient& client) { return client.Pushed("Game.OnFinish")["P"].AsObject(); }
    int Coins(GameClient& client) { return client.Amount(Coin); }

    std::unique_ptr<GameClient> red, black;
    JToken desk;
    int played = 0;
};

TEST_F(OnlinePlayTest, TwoPlayersAndASpectatorPlayAGameToMate) {
    StartGame();
    const auto spectator = Visitor("device-watch");
    const JToken list = spectator->Ask("Desk.GetList");
    ASSERT_EQ(list.AsArray().Count(), 1);
    // Watching starts before the first move, so the spectator later finds all five moves among its
    // pushes.
    const JToken watched = spectator->Ask("Desk.EnterWatch", {{"deskid", list[0]["id"]}});
    EXPECT_THAT(watched["moveList"], IsJson("[]"));
    EXPECT_EQ(watched["state"].OptInt(), 2);
    EXPECT_EQ(red->Pushed("Desk.OnWatcherChange")["P"]["count"].OptInt(), 1);

    Play(MatingGame.mid(0, 2));
    // What a player claims about its move changes nothing: the server judges.
    red->Ask("Game.AddMove", {{"mv", MatingGame[2]}, {"result", 1}, {"v", 2}});
    black->Pushed("Game.OnAddMove");
    EXPECT_FALSE(black->HasPushed("Game.OnFinish"));
    // This move went around Play, so it is counted by hand; the two that are left then start with
    // black.
    ++played;
    Play(MatingGame.mid(3));
    for (int move = 0; move < MatingGame.size(); ++move)
        EXPECT_EQ(spectator->Pushed("Game.OnAddMove")["P"]["mv"].OptInt(), MatingGame[move]);

    // Both players and the spectator get the same result, with the score change listed red first.
    for (GameClient* client : {red.get(), black.get(), spectator.get()})
        EXPECT_THAT(Finish(*client), IsJson(R"({"result":1,"scoreChange":[16,-16],"winner":0})"));
    EXPECT_EQ(red->Ask("User.GetUserInfo", {{"id", red->Login["id"]}})["nScore"].OptInt(), 1016);
    EXPECT_EQ(red->Ask("User.GetUserInfo", {{"id", black->Login["id"]}})["lose"].OptInt(), 1);

    // The winner takes the stake, both entries, once; the loser has nothing to take.
    EXPECT_EQ(red->Ask("User.GetRewardCoinNew", {{"coin", 200}}).OptInt(), 2000 - 100 + 200);
    EXPECT_EQ(red->ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}), Messages::NothingEarned.En);
    EXPECT_EQ(black->ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}), Messages::NothingEarned.En);
    // The loser may win back the score that the game cost, also once.
    EXPECT_THAT(black->Ask("Desk.AddScoreByAd", {{"score", -16}}), IsJson(R"({"score":1000,"times":1})"));
    EXPECT_EQ(black->ErrorOf("Desk.AddScoreByAd", {{"score", -16}}), Messages::NothingEarned.En);

    // The game is on record, for both players, the wall and the leaderboard.
    const JToken records = black->Ask("Record.FetchRecordList");
    ASSERT_EQ(records.AsArray().Count(), 1);
    EXPECT_EQ(records[0]["moveList"].AsArray().Count(), MatingGame.size());
    const JObject id{{"id", records[0]["id"]}};
    black->Ask("Record.Share", id);
    black->Ask("Record.Collect", id);
    EXPECT_EQ(red->Ask("Record.FetchList", {{"type", 1}, {"sort", 1}}).AsArray().Count(), 1);
    EXPECT_EQ(black->Ask("Record.FetchCollectList").AsArray().Count(), 1);
    // Anyone may look through a player's games; one who has played none has an empty list.
    const JToken blacksGames = spectator->Ask("Follow.FetchRecord", {{"uid", black->Login["id"]}});
    ASSERT_EQ(blacksGames.AsArray().Count(), 1);
    EXPECT_EQ(blacksGames[0]["id"], records[0]["id"]);
    EXPECT_EQ(red->Ask("Follow.FetchRecord", {{"uid", spectator->Login["id"]}}).AsArray().Count(), 0);
    EXPECT_FALSE(red->ErrorOf("Follow.FetchRecord", {{"uid", "x"}}).isEmpty());
    EXPECT_THAT(red->Ask("Record.ViewRecord", {{"id", records[0]["id"]}, {"full", true}})["result"],
                IsJson(R"("Mate")"));
    // Red leads with 1016, as black has won back no more than its 1000.
    EXPECT_EQ(spectator->Ask("User.FetchRankList", {{"type", 2}})["list"][0]["id"], red->Login["id"]);
}

TEST_F(OnlinePlayTest, RefusesWrongMovesWithoutHarmToTheGame) {
    StartGame();
    const auto spectator = Visitor("device-watch");
    spectator->Ask("Desk.EnterWatch", {{"deskid", desk["id"]}});
    struct Case {
        const char* what;
        GameClient* mover;
        JToken move;
        Message expected;
    };
    // Each case has one thing wrong: 17203 is a move that black may make once red has moved, and
    // QuietMove would be legal from red.
    const Case cases[] = {
        {"out of turn", black.get(), 17203, Messages::NotYourTurn},
        {"a rook that jumps", red.get(), 0x3337, Messages::IllegalMove},
        {"no move at all", red.get(), "e2e4", Messages::BadRequest},
        {"a spectator's", spectator.get(), QuietMove, Messages::NotAtDesk},
    };
    for (const Case& wrong : cases)
        EXPECT_EQ(wrong.mover->ErrorOf("Game.AddMove", {{"mv", wrong.move}}), wrong.expected.En)
            << wrong.what;

    // A bad frame costs only its sender's socket; the game waits for them to come back.
    black->Socket.sendTextMessage("rubbish");
    black->WaitUntilClosed();
    // Once red is told of the loss, the server has dealt with it, so the move that follows is made
    // against an absent opponent.
    red->Pushed("Desk.OnPlayerDisconnect");
    red->Ask("Game.AddMove", {{"mv", QuietMove}});
    ++played;
    auto back = Connect();
    const JToken login = back->LogIn("User.Reconnect", black->ReconnectParams());
    EXPECT_THAT(login["desk"]["moveList"], IsJson(QString("[%1]").arg(QuietMove)));
    red->Pushed("Desk.OnPlayerConnect");
    // Play works through black, so the new client must be in place first. One move has been
    // counted, which makes the next one black's.
    black = std::move(back);
    EXPECT_THAT(black->Ask("Desk.Resume")["myPlayer"]["side"], IsJson("1"));
    Play({17203});
    EXPECT_EQ(spectator->Pushed("Game.OnAddMove")["P"]["mv"].OptInt(), QuietMove);

    // Spectators talk among themselves; the players hear only how many watch.
    spectator->Ask("Desk.SendWatchChat", {{"msg", "<b>Nice</b>"}});
    EXPECT_THAT(spectator->Pushed("Desk.OnWatchChatMsg")["P"]["msg"], IsJson(R"("<b>Nice</b>")"));
    spectator->Ask("Desk.LeaveWatch");
    // The two counts arrive in order: 1 from when the spectator came, 0 from its leaving.
    EXPECT_EQ(red->Pushed("Desk.OnWatcherChange")["P"]["count"].OptInt(), 1);
    EXPECT_EQ(red->Pushed("Desk.OnWatcherChange")["P"]["count"].OptInt(), 0);
    // The count of 0 was sent after the chat, so a chat push to red would be here by now.
    EXPECT_FALSE(red->HasPushed("Desk.OnWatchChatMsg"));
}

TEST_F(OnlinePlayTest, SpectatorsOfAWaitingDeskAreToldOfEachSeatTakenWithTheSeatItself) {
    red = Visitor("device-red");
    const JToken waiting = red->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
    const auto spectator = Visitor("device-watch");
    spectator->Ask("Desk.EnterWatch", {{"deskid", waiting["id"]}});
    black = Visitor("device-black");
    black->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});

    // A spectator gets the seat's own fields at the top, while the player at the desk gets the
    // newcomer under player.
    const JToken seat = spectator->Pushed("Desk.OnPlayerJoin")["P"];
    EXPECT_EQ(seat["id"], black->Login["id"]);
    EXPECT_EQ(seat["side"].OptInt(), 1);
    EXPECT_TRUE(seat["player"].IsNone());
    EXPECT_EQ(red->Pushed("Desk.OnPlayerJoin")["P"]["player"]["id"], black->Login["id"]);
}

TEST_F(OnlinePlayTest, RefusesTheMoveThatGoesOnWithAOneSidedPerpetualCheck) {
    StartGame();
    // Twelve moves: the opening and two full rounds are accepted, and the third round is refused
    // at red's first check.
    Play(PerpetualOpening + PerpetualCycle + PerpetualCycle);
    EXPECT_EQ(red->ErrorOf("Game.AddMove", {{"mv", PerpetualCycle[0]}}), Messages::PerpetualCheck.En);
    EXPECT_EQ(red->Ask("Desk.Resume")["state"].OptInt(), 2);
}

TEST_F(OnlinePlayTest, EndsEachOtherWay) {
    // The gains are counted from after the start, when the entry of 100 is already paid, so a win
    // shows as 200 and a draw as 100.
    struct Case {
        const char* what;
        std::function<void()> end;
        const char* finish;
        int redGain;
        int blackGain;
    };
    const Case cases[] = {
        {"agreed draw",
         [this] {
             red->Ask("Game.RequestDraw");
             black->Pushed("Game.OnRequestDraw");
             black->Ask("Game.ConfirmDraw", {{"agree", true}});
         },
         R"({"result":2,"scoreChange":[0,0]})", 100, 100},
        {"resignation", [this] { black->Ask("Game.GiveUp"); },
         R"({"result":4,"scoreChange":[16,-16],"winner":0})", 200, 0},
        {"time-out", [this] { now += 30 + 2; }, R"({"result":3,"scoreChange":[-16,16],"winner":1})", 0, 200},
        {"leaving", [this] { red->Ask("Desk.Leave"); }, R"({"result":5,"scoreChange":[-16,16],"winner":1})",
         0, 200},
    };
    for (const Case& ending : cases) {
        SCOPED_TRACE(ending.what);
        played = 0;
        // Players named after the ending are new ones, so each game starts from equal scores and a
        // decided one moves 16 points.
        StartGame(ending.what);
        const int redCoins = Coins(*red);
        const int blackCoins = Coins(*black);
        ending.end();
        EXPECT_THAT(Finish(*black), IsJson(ending.finish));
        for (GameClient* client : {red.get(), black.get()}) {
            const JObject finish = JToken::Parse(ending.finish).AsObject();
            const int side = client == red.get() ? 0 : 1;
            // A draw has no winner field; the default of -1 then matches neither side, whereas 0
            // would read as a win for red. A resignation with winner 0 gives red 200 and black 0.
            const int stake = finish["winner"].OptInt(-1) == side ? 200
                              : finish["result"].OptInt() == 2    ? 100
                                                                  : 0;
            if (stake > 0)
                client->Ask("User.GetRewardCoinNew", {{"coin", stake}});
        }
        EXPECT_EQ(Coins(*red) - redCoins, ending.redGain);
        EXPECT_EQ(Coins(*black) - blackCoins, ending.blackGain);
    }
    // Each of these players has played one game. The descending order puts the highest count
    // first.
    EXPECT_EQ(Sql("SELECT escapes FROM player WHERE visitor_device IS NOT NULL ORDER BY escapes DESC"), "1");
}

TEST_F(OnlinePlayTest, PaysOnlyWhatTheLastGameEarnedAndOnlyOnce) {
    StartGame();
    black->Ask("Game.GiveUp");
    // Both finishes are taken now, so that the check after the draw reads the second game's
    // result.
    EXPECT_THAT(Finish(*red), IsJson(R"({"result":4,"scoreChange":[16,-16],"winner":0})"));
    Finish(*black);
    struct Claim {
        const char* what;
        GameClient* who;
        const char* action;
        JObject params;
        bool paid;
    };
    // The order matters: refused claims come before the paid ones, which shows that a wrong claim
    // uses nothing up, and the repeats come after.
    const Claim claims[] = {
        {"more than the stake", red.get(), "User.GetRewardCoinNew", {{"coin", 400}}, false},
        {"less than the stake", red.get(), "User.GetRewardCoinNew", {{"coin", 100}}, false},
        {"the loser's stake", black.get(), "User.GetRewardCoinNew", {{"coin", 200}}, false},
        {"the winner's score back", red.get(), "Desk.AddScoreByAd", {{"score", 16}}, false},
        {"another loss than the game's", black.get(), "Desk.AddScoreByAd", {{"score", -15}}, false},
        {"the winner's stake", red.get(), "User.GetRewardCoinNew", {{"coin", 200}}, true},
        {"the winner's stake again", red.get(), "User.GetRewardCoinNew", {{"coin", 200}}, false},
        {"the loser's score", black.get(), "Desk.AddScoreByAd", {{"score", -16}}, true},
        {"the loser's score again", black.get(), "Desk.AddScoreByAd", {{"score", -16}}, false},
    };
    for (const Claim& claim : claims) {
        SCOPED_TRACE(claim.what);
        EXPECT_EQ(claim.who->ErrorOf(claim.action, claim.params).isEmpty(), claim.paid);
    }
    // The next login tells how many scores were won back today.
    EXPECT_THAT(black->Ask("User.Reconnect", black->ReconnectParams())["today"]["OnlineGameOver"],
                IsJson(R"({"adTimes":1})"));

    // The next game at the desk is the one that counts: a win left unclaimed is not paid after a draw, and a
    // draw pays each player half the stake.
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnStart");
    black->Pushed("Desk.OnStart");
    red->Ask("Game.RequestDraw");
    black->Pushed("Game.OnRequestDraw");
    black->Ask("Game.ConfirmDraw", {{"agree", true}});
    // Red had gained on black, so the draw moves a point back.
    EXPECT_THAT(Finish(*red), IsJson(R"({"result":2,"scoreChange":[-1,1]})"));
    EXPECT_EQ(red->ErrorOf("User.GetRewardCoinNew", {{"coin", 200}}), Messages::NothingEarned.En);
    EXPECT_EQ(red->ErrorOf("Desk.AddScoreByAd", {{"score", -1}}), Messages::NothingEarned.En);
    for (GameClient* player : {red.get(), black.get()}) {
        EXPECT_TRUE(player->ErrorOf("User.GetRewardCoinNew", {{"coin", 100}}).isEmpty());
        EXPECT_EQ(player->ErrorOf("User.GetRewardCoinNew", {{"coin", 100}}), Messages::NothingEarned.En);
    }
}

TEST_F(OnlinePlayTest, AVipsWinPaysTheBonusOnTopOfTheStakeAndADrawDoesNot) {
    StartGame();
    // There is no WHERE, so both players are VIPs for the next 60 seconds of server time, which
    // does not move in this test.
    Sql(QString("UPDATE player SET vip_until = %1").arg(now + 60));
    black->Ask("Game.GiveUp");
    Finish(*red);
    Finish(*black);
    const int before = Coins(*red);
    // In numbers: 1900 after the entry, plus the stake of 200 and the bonus of 50, makes 2150. The
    // next game takes 100 and its draw returns 100, which leaves 2150 again.
    EXPECT_EQ(red->Ask("User.GetRewardCoinNew", {{"coin", 200}}).AsInt(), before + 200 + 50);
    EXPECT_EQ(Coins(*red), before + 250);

    red->Ask("Desk.ChangeReady", {{"ready", true}});
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnStart");
    red->Ask("Game.RequestDraw");
    black->Pushed("Game.OnRequestDraw");
    black->Ask("Game.ConfirmDraw", {{"agree", true}});
    Finish(*red);
    // The draw gives back the entry that the game's start took.
    EXPECT_EQ(red->Ask("User.GetRewardCoinNew", {{"coin", 100}}).AsInt(), before + 250 - 100 + 100);
}

TEST_F(OnlinePlayTest, EachSeatPaysItsEntryWhenTheGameStartsAndTheClientsReportChangesNothing) {
    struct Case {
        int mode;
        int stake;
        int coins;
        int entry;
    };
    // The smallest and the middle coin field, and rank.
    const Case cases[] = {{2, 200, 2000, 100}, {3, 1000, 3000, 500}, {1, 0, 2000, 200}};
    for (const Case& field : cases) {
        SCOPED_TRACE(field.mode);
        // New players for each field, as those of the field before are still in their running
        // game.
        red = Visitor(QString("red-%1").arg(field.mode));
        black = Visitor(QString("black-%1").arg(field.mode));
        for (GameClient* player : {red.get(), black.get()}) {
            player->Ask("Item.SetAmount", {{"id", Coin}, {"amount", field.coins}});
            player->Ask("Desk.Join", {{"mode", field.mode}, {"coin", field.stake}});
        }
        for (GameClient* player : {red.get(), black.get()})
            player->Ask("Desk.ChangeReady", {{"ready", true}});
        for (GameClient* player : {red.get(), black.get()}) {
            player->Pushed("Desk.OnStart");
            // For the middle field 3000 - 500 leaves 2500, and the report of that same total below
            // must not take the entry a second time.
            EXPECT_EQ(Coins(*player), field.coins - field.entry);
            // The client takes the entry from its own total too, and reports the result.
            EXPECT_EQ(
                player->Ask("Item.SetAmount", {{"id", Coin}, {"amount", field.coins - field.entry}})["amount"]
                    .OptInt(),
                field.coins - field.entry);
            EXPECT_EQ(Coins(*player), field.coins - field.entry);
        }
    }
}

TEST_F(OnlinePlayTest, TwoPlayersWhoLetEachOtherWinInTurnMakeNoCoins) {
    StartGame();
    // Each start takes 200 from the two together and each claim gives 200 back. With the one in
    // StartGame, eleven games start and ten are claimed: 4000 - 2200 + 2000 = 3800.
    for (int game = 0; game < 10; ++game) {
        GameClient& winner = game % 2 == 0 ? *red : *black;
        GameClient& loser = game % 2 == 0 ? *black : *red;
        loser.Ask("Game.GiveUp");
        Finish(*red);
        Finish(*black);
        // Claimed before anyone is ready again, since the next game replaces what the last one
        // earned.
        winner.Ask("User.GetRewardCoinNew", {{"coin", 200}});
        red->Ask("Desk.ChangeReady", {{"ready", true}});
        black->Ask("Desk.ChangeReady", {{"ready", true}});
        red->Pushed("Desk.OnStart");
        black->Pushed("Desk.OnStart");
    }
    // A stake is the two entries, so the winner gains what the loser paid. All that the two have lost
    // is the entries of the game that now runs.
    EXPECT_EQ(Coins(*red) + Coins(*black), 2 * 2000 - 2 * 100);
}

TEST_F(OnlinePlayTest, APlayerWhoCannotPayTheEntryIsNotReadiedAndOneWhoSpentItLosesTheSeat) {
    red = Visitor("device-red");
    black = Visitor("device-black");
    red->Ask("Desk.Join", {{"mode", 1}, {"coin", 0}});
    black->Ask("Desk.Join", {{"mode", 1}, {"coin", 0}});
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    // Red got ready with enough coins and now has 150, under the rank entry of 200. Black's
    // readiness then brings on the start, where it comes out that red cannot pay; no game begins
    // and neither is charged.
    red->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 150}});
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnKickout");
    black->Pushed("Desk.OnPlayerLeave");
    EXPECT_FALSE(black->HasPushed("Desk.OnStart"));
    EXPECT_EQ(Coins(*red), 150);
    EXPECT_EQ(Coins(*black), 2000);

    // Black steps back first, so that getting ready is a real change again; 199 is one coin short
    // of the entry.
    black->Ask("Desk.ChangeReady", {{"ready", false}});
    black->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 199}});
    EXPECT_EQ(black->ErrorOf("Desk.ChangeReady", {{"ready", true}}), Messages::NotEnoughCoins.En);
}

TEST_F(OnlinePlayTest, TakesBackAMoveOnlyWhenTheOpponentAgrees) {
    StartGame();
    Play({QuietMove, 17203});
    red->Ask("Game.RequestUndo");
    black->Pushed("Game.OnRequestUndo");
    EXPECT_EQ(red->ErrorOf("Game.RequestUndo"), Messages::OfferPending.En);
    black->Ask("Game.ConfirmUndo", {{"agree", false}});
    red->Pushed("Game.OnRejectUndo");
    // A refusal clears the offer, so a late yes finds nothing to agree to.
    EXPECT_EQ(black->ErrorOf("Game.ConfirmUndo", {{"agree", true}}), Messages::NoOffer.En);

    red->Ask("Game.RequestUndo");
    black->Ask("Game.ConfirmUndo", {{"agree", true}});
    // Red was to move, so black's reply goes back too.
    EXPECT_THAT(red->Pushed("Game.OnUndo")["P"], IsJson(R"({"side":0})"));
    EXPECT_THAT(black->Ask("Desk.Resume")["moveList"], IsJson("[]"));
    // Both moves are gone, so the count goes back to 0 and red may play the same first move again.
    played = 0;
    Play({QuietMove});
}

TEST_F(OnlinePlayTest, ADroppedPlayersWaitingSeatIsOfferedToNobodyAndLapsesUnlessTheyComeBackInTime) {
    red = Visitor("device-red");
    const JToken waiting = red->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
    const auto spectator = Visitor("device-watch");
    spectator->Ask("Desk.EnterWatch", {{"deskid", waiting["id"]}});
    const auto blue = Visitor("device-blue");
    blue->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 3000}});
    // A stake of its own keeps this desk apart from red's, so that the two can end differently:
    // blue returns in time and red does not.
    const JToken bluesDesk = blue->Ask("Desk.Join", {{"mode", 2}, {"coin", 1000}});
    for (GameClient* dropped : {red.get(), blue.get()}) {
        dropped->Socket.close();
        dropped->WaitUntilClosed();
    }
    // The time for coming back runs from a loss that the server has noticed, so the test waits for
    // the push before it moves the clock.
    spectator->Pushed("Desk.OnPlayerDisconnect");

    // A newcomer gets a desk of their own, and a robot a few seconds later.
    black = Visitor("device-black");
    const JToken joined = black->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
    EXPECT_NE(joined["id"].OptInt(), waiting["id"].OptInt());
    EXPECT_TRUE(joined["oppPlayer"].IsNone());
    now += 5;
    EXPECT_TRUE(black->Pushed("Desk.OnPlayerJoin")["P"]["player"]["robot"].OptBool());

    // Back within the time, a player keeps the seat; after it, the seat is gone.
    now += 20;
    auto back = Connect();
    EXPECT_EQ(back->LogIn("User.Reconnect", blue->ReconnectParams())["desk"]["id"], bluesDesk["id"]);
    // The clock is now 35 seconds past the loss. Blue came back at 25, within the time, and red's
    // seat has run out in between.
    now += 10;
    EXPECT_THAT(spectator->Pushed("Desk.OnPlayerLeave")["P"], IsJson(R"({"side":0})"));
    back = Connect();
    EXPECT_TRUE(back->LogIn("User.Reconnect", red->ReconnectParams())["desk"].IsNone());
    EXPECT_EQ(back->ErrorOf("Desk.Resume"), Messages::NotAtDesk.En);
}

TEST_F(OnlinePlayTest, KicksOutAPlayerWhoIsNotReadyInTime) {
    red = Visitor("device-red");
    black = Visitor("device-black");
    red->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 3000}});
    red->Ask("Desk.Join", {{"mode", 3}, {"coin", 1000}});
    // The field of 1000 does not take a player with the 2000 coins of a new account.
    EXPECT_EQ(black->ErrorOf("Desk.Join", {{"mode", 3}, {"coin", 1000}}), Messages::CoinsOutOfField.En);
    black->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 3000}});
    black->Ask("Desk.Join", {{"mode", 3}, {"coin", 1000}});
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    now += 20;
    // After 20 seconds black can still chat from its seat; after 22 it is put out, while red, who
    // is ready, stays.
    black->Ask("Desk.SendChatPreset", {{"id", 3}});
    EXPECT_THAT(red->Pushed("Desk.OnChatMsgPreset")["P"]["id"], IsJson("3"));
    now += 2;
    black->Pushed("Desk.OnKickout");
    EXPECT_THAT(red->Pushed("Desk.OnPlayerLeave")["P"], IsJson(R"({"late":true})"));
    EXPECT_EQ(black->ErrorOf("Desk.Resume"), Messages::NotAtDesk.En);
}

TEST_F(OnlinePlayTest, ARobotJoinsAPlayerLeftAloneAndThinksForItselfWhateverTheClientSays) {
    // A device that names its language only in the handshake.
    red = std::make_unique<GameClient>(server->SocketUrl(), "zh-CN");
    red->LogIn("User.Online", {{"udid", "device-red"}});
    red->Ask("Desk.Join", {{"mode", 2}, {"coin", 200}});
    now += 5;
    const JObject robot = red->Pushed("Desk.OnPlayerJoin")["P"]["player"].AsObject();
    EXPECT_TRUE(robot["robot"].OptBool());
    EXPECT_TRUE(robot["ready"].OptBool());
    // It is named in the language of the player it joins.
    EXPECT_THAT(robot["name"].OptString(), Mentions(QRegularExpression(R"(^\p{Han}{4}$)")));
    red->Ask("Desk.ChangeReady", {{"ready", true}});
    red->Pushed("Desk.OnStart");

    // The line in which black helps red to mate, offered as the answer to every question the server might
    // have numbered so.
    QList<int> moves;
    // Red follows the line for as long as the robot does, because red's next listed move need not
    // be legal after another reply. Two turns make four moves, one short of the mate.
    for (int turn = 0; turn < 2; ++turn) {
        red->Ask("Game.AddMove", {{"mv", MatingGame[2 * turn]}});
        for (int id = 0; id < 10; ++id)
            red->Socket.sendTextMessage(JObject{
                {"T", "Resp"}, {"ID", id}, {"P", JObject{{"mv", MatingGame[2 * turn + 1]}, {"result", 0}}}}
                                            .ToString());
        moves << MatingGame[2 * turn] << red->Pushed("Game.OnAddMove")["P"]["mv"].OptInt();
        if (moves.back() != MatingGame[2 * turn + 1])
            break;
    }
    EXPECT_FALSE(red->HasPushed("Game.RequestAIMove"));
    EXPECT_NE(moves, MatingGame.mid(0, 4)) << "the robot walked into the mate";
    EXPECT_THAT(red->Ask("Desk.Resume")["moveList"], IsJson(QString("[%1]").arg(MovesText(moves))));
}

// Whose turn it is comes from the stored moves: the robot moves on an empty board and after an even number of
// moves when it has red, and again after an undo of two moves.
TEST_F(OnlinePlayTest, ARobotInRedMovesFirstAndWheneverItIsItsTurnAgain) {
    StartGame();
    red->Ask("Game.GiveUp");
    // Giving up ends the game first, and leaving then frees side 0, which the robot takes.
    red->Ask("Desk.Leave");
    black->Pushed("Desk.OnPlayerLeave");
    now += 5;
    const JObject robot = black->Pushed("Desk.OnPlayerJoin")["P"]["player"].AsObject();
    ASSERT_TRUE(robot["robot"].OptBool());
    EXPECT_EQ(robot["side"].OptInt(), 0);
    black->Ask("Desk.ChangeReady", {{"ready", true}});
    EXPECT_THAT(black->Pushed("Desk.OnStart")["P"]["side"], IsJson("1"));

    QList<int> moves{black->Pushed("Game.OnAddMove")["P"]["mv"].OptInt()};
    // Plays some legal move for black and adds it and the robot's answer to moves. A failing
    // ASSERT in here leaves the lambda and not the test, and it needs a lambda that returns
    // nothing.
    const auto reply = [&] {
        const std::optional<int> move = Referee::AnyMove(moves);
        ASSERT_TRUE(move.has_value());
        black->Ask("Game.AddMove", {{"mv", *move}});
        moves << *move << black->Pushed("Game.OnAddMove")["P"]["mv"].OptInt();
    };
    reply();
    black->Ask("Game.RequestUndo");
    black->Pushed("Game.OnUndo");
    // The undo took black's move and the robot's answer to it, from 3 moves down to the robot's
    // first; the two replies that follow bring the list to 5.
    moves.resize(1);
    reply();
    reply();
    EXPECT_THAT(black->Ask("Desk.Resume")["moveList"], IsJson(QString("[%1]").arg(MovesText(moves))));
}

/// The lobby's counts are of the seats taken now, by the desk's mode, robots included.
TEST_F(OnlinePlayTest, ThePlayerCountCountsEverySeatTakenByModeAndForgetsThoseWhoLeft) {
    const auto watcher = Visitor("device-counter");
    const auto counts = [&watcher] { return watcher->Ask("Desk.GetPlayerCount"); };
    EXPECT_THAT(counts(), IsJson(R"({"1":0,"2":0,"3":0,"4":0})"));

    StartGame();
    EXPECT_THAT(counts(), IsJson(R"({"1":0,"2":2,"3":0,"4":0})"));
    auto alone = Visitor("device-alone");
    alone->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 3000}});
    alone->Ask("Desk.Join", {{"mode", 3}, {"coin", 1000}});
    EXPECT_THAT(counts(), IsJson(R"({"1":0,"2":2,"3":1,"4":0})"));
    now += 5;
    EXPECT_TRUE(alone->Pushed("Desk.OnPlayerJoin")["P"]["player"]["robot"].OptBool());
    EXPECT_THAT(counts(), IsJson(R"({"1":0,"2":2,"3":2,"4":0})"));

    // The robot does not stay behind alone: when its opponent goes, mode 3 falls from 2 to 0. At
    // the other desk black is still seated, so mode 2 shows 1.
    alone->Ask("Desk.Leave");
    red->Ask("Desk.Leave");
    EXPECT_THAT(counts(), IsJson(R"({"1":0,"2":1,"3":0,"4":0})"));
}

} // namespace
