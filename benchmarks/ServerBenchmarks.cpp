#include "engine/QiyoDef.h"
#include "engine/QiyoPosition.h"
#include "framework/json/Json.h"
#include "server/EmbeddedServer.h"
#include "server/base/Database.h"
#include "server/base/Secrets.h"
#include "server/model/Referee.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

/// What the game waits for at its very first start, when the database has to be made.
void StartInNewFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QTemporaryDir folder;
            state.ResumeTiming();
            const Server::EmbeddedServer server(folder.path());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

/// From sending a login to receiving its answer, the commit included.
void LoginRoundTrip(benchmark::State& state) {
    const QTemporaryDir folder;
    Server::ServerOptions options{folder.path()};
    // Far more than a client may send, which would measure the refusals instead.
    options.RequestsPerSecond = 1'000'000;
    const Server::EmbeddedServer server(options);
    QEventLoop loop;
    QWebSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &loop, &QEventLoop::quit);
    socket.open(QUrl(server.SocketUrl()));
    loop.exec();

    for (auto _ : state) {
        socket.sendTextMessage(R"({"T":"Req","ID":1,"A":"User.Online","P":{"udid":"benchmark"}})");
        loop.exec();
    }
}

/// A game of random moves that ends in none of them.
QList<int> RandomGame(int length) {
    QRandomGenerator random(7);
    QList<int> moves;
    Game::QiyoPosition position(Game::QiyoDef::START_FEN);
    while (moves.size() < length) {
        std::vector<int> candidates;
        for (const int move : position.PlayableMoves()) {
            const Server::Verdict verdict = Server::Referee::Judge(moves, move);
            if (verdict.Is == Server::Verdict::Accepted && verdict.Ends == Server::Result::None)
                candidates.push_back(move);
        }
        if (candidates.empty())
            return moves;
        moves << candidates[random.bounded(static_cast<int>(candidates.size()))];
        position.makeMove(moves.back());
    }
    return moves;
}

/// One player's socket, which answers as soon as something comes.
struct Player {
    QWebSocket Socket;
    std::function<void(const JObject&)> OnFrame;
    int LastId = 0;

    void Send(const QString& action, const JObject& params) {
        Socket.sendTextMessage(
            JObject{{"T", "Req"}, {"ID", ++LastId}, {"A", action}, {"P", params}}.ToString());
    }
};

/// 100 desks play at once, each move sent up to a second after the mover hears of the move before it,
/// which is faster than people play. Measures the time from sending a move to its answer, the referee's
/// judgement and the commit to the disk included.
void HundredDesksPlaying(benchmark::State& state) {
    constexpr int Desks = 100;
    constexpr int ThinkingMs = 1000;
    const QList<int> game = RandomGame(60);
    for (auto _ : state) {
        const QTemporaryDir folder;
        const Server::EmbeddedServer server(folder.path());
        std::vector<std::unique_ptr<Player>> players;
        QEventLoop loop;
        int pending = 0;
        const auto await = [&] {
            while (pending > 0)
                loop.exec();
        };
        const auto answered = [&] {
            if (--pending == 0)
                loop.quit();
        };
        for (int index = 0; index < 2 * Desks; ++index) {
            auto& player = players.emplace_back(std::make_unique<Player>());
            player->Socket.setProxy(QNetworkProxy::NoProxy);
            QObject::connect(&player->Socket, &QWebSocket::textMessageReceived,
                             [&, raw = player.get()](const QString& text) {
                                 if (raw->OnFrame)
                                     raw->OnFrame(JObject::OptParse(text));
                             });
            QObject::connect(&player->Socket, &QWebSocket::connected, answered);
            ++pending;
            player->Socket.open(QUrl(server.SocketUrl()));
            // One address may have only a few handshakes under way.
            await();
        }
        // One at a time, so that each pair shares a desk.
        for (int index = 0; index < 2 * Desks; ++index) {
            Player& player = *players[index];
            int replies = 0;
            player.OnFrame = [&](const JObject& frame) {
                if (frame["T"] == JToken("Resp") && ++replies <= 3)
                    answered();
            };
            pending = 3;
            player.Send("User.Online", {{"udid", QString("bench-%1").arg(index)}});
            player.Send("Desk.Join", {{"mode", 2}, {"coin", 200}});
            player.Send("Desk.ChangeReady", {{"ready", true}});
            await();
        }

        std::vector<qint64> latencies;
        std::vector<int> answers(Desks, 0);
        std::vector<int> heard(Desks, 0);
        QRandomGenerator thinking(11);
        std::vector<QElapsedTimer> sent(Desks);
        pending = Desks;
        const auto send = [&](int desk, int move) {
            sent[desk].start();
            players[2 * desk + move % 2]->Send("Game.AddMove", {{"mv", game[move]}});
        };
        for (int desk = 0; desk < Desks; ++desk) {
            for (int side : {0, 1}) {
                players[2 * desk + side]->OnFrame = [&, desk](const JObject& frame) {
                    if (frame["T"] == JToken("Resp") && frame["ID"].OptInt() > 3) {
                        latencies.push_back(sent[desk].nsecsElapsed() / 1000);
                        if (frame.ContainsKey("E") || ++answers[desk] == game.size())
                            answered();
                    } else if (frame["A"] == JToken("Game.OnAddMove")) {
                        // The opponent's move has come: after a moment's thought, the next one is this
                        // side's.
                        if (const int next = ++heard[desk]; next < game.size())
                            QTimer::singleShot(thinking.bounded(ThinkingMs),
                                               [&, desk, next] { send(desk, next); });
                    }
                };
            }
            QTimer::singleShot(thinking.bounded(ThinkingMs), [&, desk] { send(desk, 0); });
        }
        await();
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double share) {
            return latencies[static_cast<size_t>(share * (latencies.size() - 1))] / 1000.0;
        };
        state.counters["moves"] = static_cast<double>(latencies.size());
        state.counters["p50_ms"] = at(0.5);
        state.counters["p90_ms"] = at(0.9);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = at(1);
    }
}

/// With 1,000 players stored, one of them with 500 friends, each a fan of the next: from asking for the
/// friend list to its answer.
void FriendListOf500(benchmark::State& state) {
    constexpr int Requests = 200;
    const QTemporaryDir folder;
    Server::ServerOptions options{folder.path()};
    // Far more than a client may send, which would measure the refusals instead.
    options.RequestsPerSecond = 1'000'000;
    const Server::EmbeddedServer server(options);
    QEventLoop loop;
    Player me;
    me.Socket.setProxy(QNetworkProxy::NoProxy);
    // The clock stops as the answer arrives, before this side reads it.
    QElapsedTimer sent;
    qint64 answeredAfter = 0;
    JObject answer;
    QObject::connect(&me.Socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&me.Socket, &QWebSocket::textMessageReceived, [&](const QString& text) {
        answeredAfter = sent.nsecsElapsed() / 1000;
        answer = JObject::OptParse(text);
        loop.quit();
    });
    me.Socket.open(QUrl(server.SocketUrl()));
    loop.exec();
    me.Send("User.Online", {{"udid", "benchmark"}});
    loop.exec();
    const int myId = answer["P"]["id"].OptInt();
    {
        // The server commits each request at once, so another connection may fill the file meanwhile.
        Server::Database db(folder.filePath("server.sqlite"));
        db.Transact([&] {
            db.Run(
                "WITH RECURSIVE stored(id) AS (SELECT 20001 UNION ALL SELECT id + 1 FROM stored WHERE id < "
                "20999) INSERT INTO player (id, visitor_device, name, avatar, rank_score, wins) "
                "SELECT id, 'stored-' || id, 'Player ' || id, 1 + id % 15, id % 700, id % 40 FROM stored");
            db.Run("INSERT INTO friend SELECT ?, id, id FROM player WHERE id BETWEEN 20001 AND 20500 "
                   "UNION ALL SELECT id, ?, id FROM player WHERE id BETWEEN 20001 AND 20500",
                   {myId, myId});
            db.Run("INSERT INTO follow SELECT id, id + 1, id FROM player WHERE id BETWEEN 20001 AND 20998");
            db.Run("INSERT INTO puzzle_progress SELECT id, 1, id % 30 FROM player WHERE id > 20000");
        });
    }

    for (auto _ : state) {
        std::vector<qint64> latencies;
        for (int request = 0; request < Requests; ++request) {
            sent.start();
            me.Send("Friend.GetFriendList", {});
            loop.exec();
            latencies.push_back(answeredAfter);
            if (answer["P"].OptArray().Count() != 500)
                state.SkipWithError("the list is not of 500 friends");
        }
        std::sort(latencies.begin(), latencies.end());
        const auto at = [&](double share) {
            return latencies[static_cast<size_t>(share * (latencies.size() - 1))] / 1000.0;
        };
        state.counters["p50_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = at(1);
    }
}

void HashPassword(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Server::Secrets::HashPassword("password"));
}

BENCHMARK(StartInNewFolder)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoginRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HashPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(HundredDesksPlaying)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FriendListOf500)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
