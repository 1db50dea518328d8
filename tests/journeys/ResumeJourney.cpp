#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "game/model/DeskInfo.h"
#include "journeys/ServerProgram.h"
#include "journeys/SocketPlayer.h"
#include "journeys/TableJourney.h"
#include "online/screens/ChooseFieldDialog.h"
#include "social/model/PlayerModule.h"
#include "table/model/CoinFields.h"
#include "table/screens/GameBoard.h"

#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

using namespace Game;
using GameClient::Client;
using UI::GameBoard;

constexpr OnlineGameMode Mode = OnlineGameMode::Normal5;
constexpr int Stake = 200;

bool IsAction(const JObject& frame, const QString& action) {
    return frame["A"].OptString() == action;
}

/// Passes frames between the client and the server, and cuts the line at the frame that `cutAt` picks:
/// that frame is lost, and so is the connection. The client's next connection goes through again.
class Relay {
public:
    enum Way { Up, Down };
    using Cut = std::function<bool(Way, const JObject& frame)>;

    Relay() {
        _listener.listen(QHostAddress::LocalHost);
        QObject::connect(&_listener, &QWebSocketServer::newConnection, [this] { Admit(); });
    }
    QString Url() const { return QString("ws://127.0.0.1:%1").arg(_listener.serverPort()); }

    QString upstream;
    Cut cutAt;
    /// Frames lost by a cut.
    std::vector<JObject> cut;

private:
    void Admit() {
        QWebSocket* client = _listener.nextPendingConnection();
        auto* server = new QWebSocket;
        QObject::connect(client, &QWebSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(server, &QWebSocket::disconnected, server, &QObject::deleteLater);
        QObject::connect(client, &QWebSocket::disconnected, server, [server] { server->abort(); });
        QObject::connect(server, &QWebSocket::disconnected, client, [client] { client->abort(); });
        const auto pass = [this, client, server](Way way, QWebSocket* to, const QString& text) {
            const JObject frame = JToken::Parse(text).OptObject();
            if (cutAt && cutAt(way, frame)) {
                cutAt = {};
                cut.push_back(frame);
                client->abort();
                server->abort();
                return;
            }
            to->sendTextMessage(text);
        };
        // What the client says before the server's end is open waits for it.
        auto* early = new QStringList;
        QObject::connect(server, &QObject::destroyed, [early] { delete early; });
        QObject::connect(client, &QWebSocket::textMessageReceived, server, [=](const QString& text) {
            if (server->state() == QAbstractSocket::ConnectedState)
                pass(Up, server, text);
            else
                early->append(text);
        });
        QObject::connect(server, &QWebSocket::connected, server, [=] {
            for (const QString& text : std::exchange(*early, {}))
                pass(Up, server, text);
        });
        QObject::connect(server, &QWebSocket::textMessageReceived, client,
                         [=](const QString& text) { pass(Down, client, text); });
        server->open(QUrl(upstream));
    }

    QWebSocketServer _listener{"", QWebSocketServer::NonSecureMode};
};

/// One game at a desk of the real server program against its robot, through a line that the test cuts.
class ResumeJourney : public Testing::TableJourney {
protected:
    ~ResumeJourney() override {
        Quit();
        server.reset();
    }

    void StartServer() {
        server = std::make_unique<Testing::ServerProgram>(serverData.path());
        server->WaitUntilListening();
        relay.upstream = server->socketUrl;
    }
    void Launch() {
        Open({.options = {.server = relay.Url()}, .language = "en"});
        WaitForMainMenu();
    }

    /// Waits until the client is back at the table with its turn, and the board at rest.
    void WaitUntilMyTurnAgain() {
        WaitUntil([] {
            return Client::Ins && Client::Ins->Network->IsLogin() && Qiyo::Ins && GameBoard::Ins &&
                   !Chess().Busy && Chess().State == GameState::Playing && Chess().NowPlayer().IsMe();
        });
        WaitForTurn();
        Advance(1);
    }

    QTemporaryDir serverData;
    std::unique_ptr<Testing::ServerProgram> server;
    Relay relay;
};

TEST_F(ResumeJourney, EveryCutOfAMovesRoundTripAndARestartGoOnFromTheServersPosition) {
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);
    AllowLoggedError(Tessel::RPC::WsClient::ERR_TIMEOUT);
    AllowLoggedError("Game.AddMove");
    StartServer();
    Launch();
    // Sat down without the lobby, so the field is chosen as the lobby would: the table shows the entry
    // that the server takes.
    UI::ChooseFieldDialog::CurField = UI::CoinFields::OfStake(Stake);
    const DeskInfo desk(Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}}).OptObject());
    GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
    WaitFor("GameBoard");
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->Robot; });
    Advance(0.5);
    Choose("ready");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    // Also after the report of the entry, whose wait tip covers the board.
    WaitUntilMyTurnAgain();

    // Each point of a round trip: the move on its way up, its answer on the way down, and the move of the
    // server's robot on its way down.
    std::optional<int> addMoveID;
    // A move that never reached the server is not played: the player plays it again.
    struct Cut {
        const char* point;
        Relay::Cut at;
        bool reachesServer = true;
    };
    const Cut cuts[] = {
        {"the move",
         [](Relay::Way way, const JObject& f) { return way == Relay::Up && IsAction(f, "Game.AddMove"); },
         false},
        {"its answer",
         [&](Relay::Way way, const JObject& f) {
             if (way == Relay::Up && IsAction(f, "Game.AddMove"))
                 addMoveID = f["ID"].OptInt();
             return way == Relay::Down && f["T"].OptString() == "Resp" && addMoveID &&
                    f["ID"].OptInt() == *addMoveID;
         }},
        {"the robot's move",
         [](Relay::Way way, const JObject& f) {
             return way == Relay::Down && IsAction(f, "Game.OnAddMove");
         }},
    };
    for (const auto& [point, cutAt, reachesServer] : cuts) {
        SCOPED_TRACE(point);
        const int before = int(ClientMoves().size());
        const size_t cutSoFar = relay.cut.size();
        relay.cutAt = cutAt;
        PlayMove(BestMove(2));
        WaitUntil([&] { return relay.cut.size() > cutSoFar; });
        WaitUntilMyTurnAgain();
        const std::vector<int> moves = ClientMoves();
        ASSERT_EQ(moves, ServerMoves());
        // The own move and the robot's: none lost, none twice.
        EXPECT_EQ(int(moves.size()), before + (reachesServer ? 2 : 0));
        EXPECT_TRUE(BoardMatchesPosition());
    }

    // The game is ended and started again in the middle of the game: it opens at the server's desk.
    const std::vector<int> beforeRestart = ClientMoves();
    Quit();
    Open({.options = {.server = relay.Url()}, .language = "en"});
    WaitUntilMyTurnAgain();
    EXPECT_EQ(ClientMoves(), beforeRestart);
    EXPECT_EQ(ClientMoves(), ServerMoves());
    EXPECT_TRUE(BoardMatchesPosition());
    Snapshot("online", "resumed-after-restart");
    PlayMove(BestMove(2));
    WaitUntilMyTurnAgain();
    EXPECT_EQ(ClientMoves().size(), beforeRestart.size() + 2);
    EXPECT_EQ(ClientMoves(), ServerMoves());
}

TEST_F(ResumeJourney, AResultThatTheServerTookBeforeItWasKilledIsKeptAndTheTableGoesBack) {
    AllowLoggedError(Tessel::RPC::WsClient::ERR_OFFLINE);
    AllowLoggedError(Tessel::RPC::WsClient::ERR_TIMEOUT);
    StartServer();
    Launch();
    // Both sit down at one desk, this client first, so it plays red.
    const DeskInfo desk(Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}}).OptObject());
    GameBoard::Show(GameInfo::OnlinePvp(Mode), desk, desk.moveList);
    WaitFor("GameBoard");
    auto opponent = std::make_unique<Testing::SocketPlayer>(relay.upstream, "opponent-device");
    opponent->Ask("Desk.Join", JObject{{"mode", int(Mode)}, {"coin", Stake}});
    opponent->Ask("Desk.ChangeReady", JObject{{"ready", true}});
    WaitUntil([] { return GameBoard::Ins->playerInfoItemTop->PlayerInfo.has_value(); });
    ASSERT_FALSE(GameBoard::Ins->playerInfoItemTop->Robot);
    Advance(0.5);
    Choose("ready");
    WaitUntil([] { return Chess().State == GameState::Playing; });
    ASSERT_EQ(Chess().MyPlayer().Side, 0);
    const int myScore = ServerScore(Client::Ins->Player->Me.ID);

    // Red's cannon to the centre, and black's answer.
    const int red = 33956;
    const int black = 17203;
    PlayMove(red);
    WaitUntil([&] { return opponent->HasPushed("Game.OnAddMove"); });
    opponent->Ask("Game.AddMove", JObject{{"mv", black}});
    WaitUntilMyTurnAgain();
    ASSERT_EQ(ClientMoves(), (std::vector<int>{red, black}));

    // The server commits the resignation and is killed before its end of the game reaches this client.
    relay.cutAt = [this](Relay::Way way, const JObject& f) {
        if (way != Relay::Down || !IsAction(f, "Game.OnFinish"))
            return false;
        server->Kill();
        return true;
    };
    Choose("menu");
    Choose("giveUp");
    WaitFor("confirm");
    Choose("confirm");
    WaitUntil([this] { return !relay.cut.empty(); });
    EXPECT_EQ(Chess().State, GameState::Playing) << "the end never reached this client";
    opponent.reset();

    // Back up, the server has it all, and the client's table gives way to the main menu.
    StartServer();
    WaitUntil(
        [] { return !GameBoard::Group && UI::MainBoard::InMainBoard && Client::Ins->Network->IsLogin(); });
    const JArray records = Ask("Record.FetchRecordList").AsArray();
    ASSERT_GE(records.Count(), 1);
    EXPECT_EQ(records[0]["moveList"].AsArray().Count(), 2);
    EXPECT_EQ(records[0]["result"].OptInt(), int(GameResult::GiveUp));
    EXPECT_EQ(records[0]["winner"].OptInt(), 1);
    // Equal scores: the loser gives up half of 32.
    EXPECT_EQ(ServerScore(Client::Ins->Player->Me.ID), myScore - 16);
    Testing::SocketPlayer winner(relay.upstream, "opponent-device");
    const int coins = winner.Ask("User.GetRewardCoinNew", JObject{{"coin", Stake}}).AsInt();
    // The server took the entry as the game began, and pays both entries to the winner.
    EXPECT_EQ(coins, 2000 - Client::Ins->data->ModeEnterCost[UI::CoinFields::OfStake(Stake)] + Stake);
    EXPECT_THROW(winner.Ask("User.GetRewardCoinNew", JObject{{"coin", Stake}}), std::runtime_error)
        << "a game pays once";
}

} // namespace
