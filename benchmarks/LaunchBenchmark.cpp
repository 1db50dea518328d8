// From starting the game's process to the first drawn frame of the main menu, with the software
// renderer and the embedded server, and how much memory the process has held by then.

#include "GameProcess.h"
#include "app/Application.h"
#include "client/menu/MainBoard.h"
#include "toolkit/Files.h"
#include "toolkit/Stage.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>

namespace {

constexpr char gameFlag[] = "--be-the-game";

/// What the game's own main() does, but it prints its peak memory and quits once the menu is drawn.
int RunGame(int argc, char** argv, const QString& folder) {
    UseOffscreenGame(folder);
    const QGuiApplication qt(argc, argv);
    Toolkit::Stage::ChooseRenderer();

    App::Application game({.dataDir = folder + "/data", .size = {720, 1280}});
    QObject::connect(&Toolkit::Stage::Ins->Window(), &QQuickWindow::frameSwapped, [] {
        if (!MainMenuInFront())
            return;
        const QString status = Toolkit::Files::Read("/proc/self/status").value();
        std::cout << QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toInt() << std::endl;
        QCoreApplication::quit();
    });
    return game.Run();
}

void StartGame(QProcess& game, const QString& folder) {
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationFilePath(), {gameFlag, folder});
}

void Launch(benchmark::State& state, const QString& folder) {
    const auto start = std::chrono::steady_clock::now();
    QProcess game;
    StartGame(game, folder);
    if (!game.waitForReadyRead())
        return state.SkipWithError("The game did not reach the main menu.");

    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["peak_MB"] = game.readLine().toDouble() / 1024;
    game.waitForFinished();
}

/// With no data and no compiled templates: the server and the account are made on the way.
void FirstLaunch(benchmark::State& state) {
    for (auto _ : state)
        Launch(state, QTemporaryDir().path());
}

void LaterLaunch(benchmark::State& state) {
    const QTemporaryDir folder;
    QProcess first;
    StartGame(first, folder.path());
    first.waitForFinished();
    for (auto _ : state)
        Launch(state, folder.path());
}

BENCHMARK(FirstLaunch)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LaterLaunch)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QLatin1String(argv[1]) == gameFlag)
        return RunGame(argc, argv, argv[2]);

    benchmark::Initialize(&argc, argv);
    const QCoreApplication qt(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
