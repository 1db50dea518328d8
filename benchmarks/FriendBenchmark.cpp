// The friend board with 500 friends and a conversation of 1,000 messages, with the software renderer at
// 720 x 1280: how long each takes to show, and how much work each frame costs while it scrolls from one
// end to the other.
//
// Each figure comes from a game process of its own. A small server in that process answers the login, the
// two lists and the badges' count, and refuses the rest, as a server that offers nothing else would.

#include "GameProcess.h"
#include "client/menu/MainBoard.h"
#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "social/model/PlayerInfo.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/FriendChatBoard.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <iostream>

namespace {

constexpr int friendCount = 500;
constexpr int messageCount = 1000;
constexpr int me = 7;
constexpr double scrollSeconds = 4;

JObject Friend(int id) {
    return {{"id", id},
            {"name", "Friend " + QString::number(id)},
            {"avatar", id % 15 + 1},
            {"rScore", 1000 + id},
            {"nScore", id},
            {"win", id % 40},
            {"lose", id % 30},
            {"draw", id % 7},
            {"status", id % 3 == 0},
            {"friend", true},
            {"follow", id % 2 == 0},
            {"desk", id % 11 == 0 ? id : -1}};
}

JArray Friends() {
    JArray rows;
    for (int id = 100; id < 100 + friendCount; ++id)
        rows.Add(Friend(id));
    return rows;
}

// Every few messages a gift, and longer lines among short ones, a minute or more apart.
JArray Messages() {
    JArray messages;
    for (int i = 0; i < messageCount; ++i) {
        const bool gift = i % 25 == 24;
        JObject message{{"id", QString::number(i + 1)},
                        {"time", 1772596800LL - 90LL * (messageCount - i)},
                        {"me", i % 3 == 0},
                        {"mail", gift},
                        {"rewarded", i % 2 == 0},
                        {"msg", gift ? QString("100")
                                : i % 4 == 0
                                    ? QString("Shall we play a game after dinner, ten minutes a side?")
                                    : QString("Move %1").arg(i)}};
        if (gift)
            message["extra"] = JObject{{"coin", 100}};
        messages.Add(message);
    }
    return messages;
}

/// Answers the login, the two lists and the badges' count; every other request is refused.
class ListServer {
public:
    ListServer() {
        if (!_server.listen(QHostAddress::LocalHost))
            throw std::runtime_error("No port for the list server");
        QObject::connect(&_server, &QWebSocketServer::newConnection, [this] {
            QWebSocket* socket = _server.nextPendingConnection();
            socket->setParent(&_server);
            QObject::connect(socket, &QWebSocket::textMessageReceived, [socket](const QString& text) {
                Answer(*socket, JToken::Parse(text).AsObject());
            });
        });
    }
    QString Url() const { return "ws://127.0.0.1:" + QString::number(_server.serverPort()); }

private:
    static void Answer(QWebSocket& socket, const JObject& frame) {
        const QString type = frame["T"].AsString();
        if (type == "Ping")
            socket.sendTextMessage(JObject{{"T", "Pong"}, {"P", frame["P"]}}.ToString());
        if (type != "Req")
            return;
        const QString action = frame["A"].AsString();
        JObject reply{{"T", "Resp"}, {"ID", frame["ID"]}};
        if (action == "User.Login" || action == "User.Online" || action == "User.Reconnect")
            reply["P"] = JObject{{"token", "T0KEN"}, {"id", me}, {"name", "Ann"}};
        else if (action == "Friend.GetFriendList")
            reply["P"] = Friends();
        else if (action == "Friend.GetChatDetail")
            reply["P"] = Messages();
        else if (action == "Friend.GetReqList")
            reply["P"] = JArray();
        else if (action == "User.MergeLocalItem")
            reply["P"] = JObject();
        // Nothing new: the badges stay dark, and no tip of a refusal is drawn over the frames measured.
        else if (action == "Friend.RedPoint")
            reply["P"] = JObject{{"friend", 0}, {"request", 0}, {"chat", 0}};
        else
            reply["E"] = "No such action";
        socket.sendTextMessage(reply.ToString());
    }

    QWebSocketServer _server{"", QWebSocketServer::NonSecureMode};
};

/// Milliseconds from the call to the first frame drawn with the list's rows, then the work of each frame
/// while the list scrolls to its far end and back. A conversation opens at its last message, so that its
/// far end is the first.
void Measure(const std::function<void()>& open, const QString& list, bool opensAtEnd) {
    if (!RunUntil(MainMenuSettled))
        return;
    RunFor(1);
    SimpleScroller* scroller = nullptr;
    const auto filled = [&] {
        scroller = qobject_cast<SimpleScroller*>(Find(Window().contentItem(), list));
        return scroller && scroller->Count() > 0;
    };
    QElapsedTimer sinceOpen;
    bool drawn = false;
    auto connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
        if (!drawn && filled()) {
            drawn = true;
            std::cout << "open " << Millis(sinceOpen) << std::endl;
        }
    });
    sinceOpen.start();
    open();
    if (!RunUntil([&] { return drawn; }))
        return;
    QObject::disconnect(connection);
    RunFor(1.5);

    std::vector<std::pair<double, double>> frames;
    double last = ProcessCpuMillis();
    QElapsedTimer drawing;
    const auto synchronizing =
        QObject::connect(&Window(), &QQuickWindow::beforeSynchronizing, [&] { drawing.start(); });
    connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
        const double now = ProcessCpuMillis();
        frames.emplace_back(now - last, Millis(drawing));
        last = now;
    });
    const int lastRow = scroller->Count() - 1;
    for (const int end : {opensAtEnd ? 0 : lastRow, opensAtEnd ? lastRow : 0}) {
        last = ProcessCpuMillis();
        scroller->SmoothScrollTo(end, scrollSeconds);
        RunFor(scrollSeconds + 0.5);
    }
    QObject::disconnect(connection);
    QObject::disconnect(synchronizing);
    for (const auto& [work, drawn] : frames)
        std::cout << "frame " << work << " " << drawn << std::endl;
}

int RunGame(const QString& scenario, const QString& folder) {
    const ListServer server;
    return PlayTheGame(
        folder,
        [scenario] {
            if (scenario == "friends")
                Measure([] { UI::FriendBoard::Show(); }, "friends", false);
            else
                Measure([] { UI::FriendChatBoard::Show(GameClient::PlayerInfo(Friend(100))); }, "chatLines",
                        true);
        },
        server.Url());
}

/// The iteration's time is the mean work of a frame while scrolling; the 95th percentile is the figure
/// that counts.
void Scroll(benchmark::State& state, const QString& scenario) {
    const QTemporaryDir folder;
    const QStringList lines = RunScenario(scenario, folder.path());
    std::vector<double> work;
    std::vector<double> drawing;
    double open = -1;
    for (const QString& line : lines) {
        if (line.startsWith("open ")) {
            open = line.section(' ', 1).toDouble();
        } else if (line.startsWith("frame ")) {
            work.push_back(line.section(' ', 1, 1).toDouble());
            drawing.push_back(line.section(' ', 2, 2).toDouble());
        }
    }
    if (work.empty() || open < 0)
        return state.SkipWithError("The list did not open and scroll.");
    double sum = 0;
    for (const double each : work)
        sum += each;
    for (auto _ : state)
        state.SetIterationTime(sum / double(work.size()) / 1000);
    std::sort(work.begin(), work.end());
    state.counters["open_ms"] = open;
    state.counters["frames"] = double(work.size());
    state.counters["p95_ms"] = work[work.size() * 95 / 100];
    state.counters["max_ms"] = work.back();
    // The part of it that synchronizes the scene and draws it.
    std::sort(drawing.begin(), drawing.end());
    state.counters["draw_p95_ms"] = drawing[drawing.size() * 95 / 100];
}

void FriendList(benchmark::State& state) {
    Scroll(state, "friends");
}

void Conversation(benchmark::State& state) {
    Scroll(state, "chat");
}

BENCHMARK(FriendList)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Conversation)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMain(argc, argv, RunGame);
}
