#include "server/EmbeddedServer.h"
#include "server/base/Secrets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <benchmark/benchmark.h>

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
    const Server::EmbeddedServer server(folder.path());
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

void HashPassword(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Server::Secrets::HashPassword("password"));
}

BENCHMARK(StartInNewFolder)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LoginRoundTrip)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HashPassword)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    const QCoreApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
