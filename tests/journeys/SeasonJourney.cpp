#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "game/model/DeskInfo.h"
#include "journeys/SharedServerJourney.h"
#include "online/screens/RankListItem.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Component.h"
#include "toolkit/widgets/Label.h"

// Season matches on one real server, each client in a process of its own: the test's own client is red and
// a copy of this program plays black. They play a season match to mate through the screens, then two more
// that red gives up, until red's tickets are gone and have to be bought. Then the operator lets the season
// end, and red's next visit finds it settled, once.

namespace {

using namespace Game;
using GameClient::Client;
using Tessel::RPC::RPCResp;
using UI::GameBoard;
using namespace Testing;
using Copy::AwaitCue;
using Copy::Report;

/// Red mates in three when black helps.
const std::vector<int> MateLine{33956, 17203, 34180, 18232, 13701};
constexpr int Matches = 3;
/// The first season's background, which every player of its matches is given at its end.
constexpr int SeasonSkin = 1001;

class SeasonJourney : public Testing::SharedServerJourney {
protected:
    /// Keeps the change of scores that the server tells at each game's end, for as long as this client runs.
    void HearGameEnds() {
        Game::Qiyo::EvtGameEnd.Register(
            {Client::Ins, [this](const QList<int>& change) { changes = change; }});
    }

    static QString TextOf(const QString& name) { return Get<Toolkit::Label>(name)->Text(); }
    /// From the main menu to the season lobby.
    static void EnterLobby() {
        Choose("ranked");
        WaitFor("BattleSelectBoard");
        ChooseAndWait("seasonMatch");
        WaitFor("RankMatchDialog");
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    }
    static void SitDownAndReady() {
        ChooseAndWait("startSeasonMatch");
        WaitUntil([] { return GameBoard::Ins && GameBoard::Ins->deskInfo.has_value(); });
    }
    static void Ready() {
        Choose("ready");
        Await([] { return Qiyo::Ins && Chess().State == GameState::Playing; }, "the season match's start");
    }
    /// What the result shows of the score, once its count is done: the score before and the change booked.
    QString ResultShown() {
        WaitFor("RankMatchOverDialog");
        Advance(1.5);
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
        // A change of tier is told by a dialog of its own, which closes first.
        if (Sees("rankChangeOk")) {
            Choose("rankChangeOk");
            Advance(0.5);
        }
        return TextOf("seasonScoreChange");
    }
    /// The score that the result counts to, from the change that the server's end of the game told.
    QString Booked(int before, int side) const {
        const int change = side < changes.size() ? changes[side] : 0;
        return QString("%1(%2%3)").arg(before).arg(change >= 0 ? "+" : "-").arg(std::abs(change));
    }
    int ServerSeasonScore(int player) {
        return Ask("User.GetUserInfo", JObject{{"id", player}})["sScore"].OptInt();
    }

    QList<int> changes;
};

TEST_F(SeasonJourney, TwoPlayersPlaySeasonMatchesUntilTheTicketsAreGoneAndTheSeasonSettlesOnce) {
    Testing::ServerProgram server(serverData.path());
    server.WaitUntilListening();
    ClientProgram black(server, cues.path(), "SeasonJourney");
    black.Run("Black");
    const Launch launch = OnServer(server);
    Begin(launch);
    HearGameEnds();
    const int me = Client::Ins->Player->Me.ID;
    const int coinsBefore = Coins();
    EnterLobby();
    EXPECT_EQ(TextOf("tickets"), "3/3");
    black.Report("lobby");

    for (int match = 1; match <= Matches; ++match) {
        SCOPED_TRACE("match " + std::to_string(match));
        const int myScore = ServerSeasonScore(me);
        SitDownAndReady();
        Cue("join" + QString::number(match));
        const int opponent = black.Report("player" + QString::number(match)).toInt();
        WaitUntil([&] {
            const auto& top = GameBoard::Ins->playerInfoItemTop;
            return top->PlayerInfo && (top->Robot || top->PlayerInfo->ID == opponent);
        });
        ASSERT_FALSE(GameBoard::Ins->playerInfoItemTop->Robot) << "black sat down after the robot";
        const int opponentScore = ServerSeasonScore(opponent);
        Ready();
        ASSERT_EQ(Chess().MyPlayer().Side, 0);
        Snapshot("season-journey", "match");
        if (match == 1) {
            for (int ply = 0; ply < int(MateLine.size()); ++ply) {
                WaitUntil([ply] { return Chess().TotalMoves() == ply; });
                WaitForTurn();
                if (ply % 2 == 0)
                    PlayMove(MateLine[ply]);
                else
                    Cue("move" + QString::number(ply));
            }
        } else {
            Choose("menu");
            Choose("giveUp");
            Choose("confirm");
        }

        // Each result counts to what the server booked, for both players.
        const QString shown = ResultShown();
        EXPECT_EQ(shown, Booked(myScore, 0));
        EXPECT_EQ(black.Report("result" + QString::number(match)), Booked(opponentScore, 1));
        EXPECT_EQ(ServerSeasonScore(me), myScore + (changes.size() == 2 ? changes[0] : 0));
        EXPECT_EQ(ServerSeasonScore(opponent), opponentScore + (changes.size() == 2 ? changes[1] : 0));
        const QString ticketsLeft = QString("%1/3").arg(3 - match);
        EXPECT_EQ(TextOf("ticketsLeft"), ticketsLeft);
        if (match == 1)
            Snapshot("season-journey", "won");
        Choose("continueSeason");
        WaitFor("RankMatchDialog");
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
        EXPECT_EQ(TextOf("tickets"), ticketsLeft) << "the lobby shows a ticket fewer";
        EXPECT_EQ(TextOf("seasonScore"), QString::number(ServerSeasonScore(me)));

        if (match == 1) {
            // The ranking has the winner first.
            ChooseAndWait("seasonRanking");
            WaitFor("SeasonRankDialog");
            Advance(1);
            std::vector<std::pair<qreal, int>> rows;
            for (UI::RankListItem* row :
                 Toolkit::GetComponentsInChildren<UI::RankListItem>(Get<QQuickItem>("SeasonRankDialog")))
                if (row->isVisible() && row->Data().index > 0)
                    rows.emplace_back(row->mapToScene({0, 0}).y(), row->Data().ID);
            std::ranges::sort(rows);
            ASSERT_GE(rows.size(), 3u) << "the own row and two in the list";
            EXPECT_EQ(rows[1].second, me);
            EXPECT_EQ(rows[2].second, opponent);
            Snapshot("season-journey", "ranking");
            Back();
        }
    }

    // Without tickets the match is not joined, and the server refuses it too, until tickets are bought.
    Choose("startSeasonMatch");
    WaitFor("GetTicket");
    EXPECT_FALSE(GameBoard::Ins);
    AllowLoggedError("no season ticket");
    std::optional<QString> refusal;
    Client::Ins->Network->Req(
        "Desk.Join", {{"mode", int(OnlineGameMode::SeasonMatch)}, {"coin", 0}},
        {Client::Ins, [&refusal](const RPCResp& resp) { refusal = resp.Error.value_or(""); }});
    WaitUntil([&] { return refusal.has_value(); });
    EXPECT_EQ(*refusal, "You have no season ticket.");
    const int coinsBeforeTickets = Coins();
    ChooseAndWait("buyTickets");
    WaitUntil([] { return !Sees("GetTicket"); });
    EXPECT_EQ(Coins(), coinsBeforeTickets - 500);
    EXPECT_EQ(TextOf("tickets"), "3/3");
    EXPECT_EQ(coinsBefore, coinsBeforeTickets) << "season desks charged no entry";
    black.ExpectSuccess();

    // The server's coins are what the screens showed: a new login brings them.
    const int coinsShown = Coins();
    const int finalScore = ServerSeasonScore(me);
    Quit();
    Begin(launch);
    EXPECT_EQ(Coins(), coinsShown);

    // The season ends on the server's clock. The first visit finds it settled, and the new one begun.
    Quit();
    EXPECT_THAT(ServerProgram::Operate(serverData.path(), {"--advance-clock", "90"}).toStdString(),
                testing::HasSubstr("season 2"));
    Begin(launch);
    const int coinsAtSettlement = Coins();
    EXPECT_EQ(coinsAtSettlement, coinsShown) << "nothing is paid before the season is visited";
    Choose("ranked");
    WaitFor("BattleSelectBoard");
    ChooseAndWait("seasonMatch");
    WaitFor("SeasonSettlementDialog");
    WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    const int paid = TextOf("settlementCoins").toInt();
    EXPECT_GE(paid, 200) << "the first band's coins at least";
    EXPECT_EQ(Coins(), coinsAtSettlement + paid);
    EXPECT_EQ(Client::Ins->Bag->AcquireItemInfo(SeasonSkin)->Amount, 1);
    EXPECT_TRUE(Sees("settlementSkins"));
    Advance(1);
    Snapshot("season-journey", "settlement");
    Choose("collectSettlement");
    WaitFor("NewSeason");
    EXPECT_EQ(TextOf("newSeasonTitle"), "Season 2");
    Advance(1);
    Snapshot("season-journey", "new-season");
    Choose("newSeasonOk");
    Advance(0.5);
    EXPECT_EQ(TextOf("tickets"), "3/3");
    EXPECT_EQ(TextOf("seasonScore"), "0");
    EXPECT_GE(finalScore, 0);

    // Seen again, and after a new login, the settlement is gone and nothing more is paid.
    const int coinsSettled = Coins();
    Back();
    ChooseAndWait("seasonMatch");
    WaitFor("RankMatchDialog");
    WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    EXPECT_FALSE(Sees("SeasonSettlementDialog"));
    EXPECT_FALSE(Sees("NewSeason"));
    Quit();
    Begin(launch);
    EXPECT_EQ(Coins(), coinsSettled);
    EXPECT_EQ(Client::Ins->Bag->AcquireItemInfo(SeasonSkin)->Amount, 1);
    EnterLobby();
    EXPECT_FALSE(Sees("SeasonSettlementDialog"));
    EXPECT_EQ(Coins(), coinsSettled);
    const JArray history = Ask("Season.SeasonLog").OptArray();
    ASSERT_EQ(history.Count(), 1);
    EXPECT_EQ(history[0]["score"].OptInt(), finalScore);
}

TEST_F(SeasonJourney, DISABLED_Black) {
    StartAsCopy(false, "zh");
    WaitForMainMenu();
    HearGameEnds();
    EnterLobby();
    Report("lobby", "");
    for (int match = 1; match <= Matches; ++match) {
        const QString n = QString::number(match);
        AwaitCue("join" + n);
        SitDownAndReady();
        Report("player" + n, QString::number(Client::Ins->Player->Me.ID));
        Ready();
        ASSERT_EQ(Chess().MyPlayer().Side, 1);
        if (match == 1) {
            for (int ply = 1; ply < int(MateLine.size()); ply += 2) {
                Await([ply] { return Chess().TotalMoves() == ply && !Chess().Busy; }, "red's move");
                WaitForTurn();
                AwaitCue("move" + QString::number(ply));
                PlayMove(MateLine[ply]);
            }
        }
        Await([] { return Chess().State == GameState::End; }, "the end of the match");
        Report("result" + n, ResultShown());
        if (match == 1)
            Snapshot("season-journey", "lost");
        Choose("continueSeason");
        WaitFor("RankMatchDialog");
        WaitUntil([] { return Client::Ins->Network->Ws.IsIdle(); });
    }
}

} // namespace
