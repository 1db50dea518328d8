// The game table with the software renderer at 720 x 1280: how long it takes to open, how much work each
// frame of a move costs, and how much of a core the table takes while nothing happens.
//
// Each figure comes from a game process of its own, which plays the part of the player by pressing the
// window and prints one number a line.

#include "GameProcess.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "game/screens/Qiyo.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <iostream>
#include <numeric>

namespace {

constexpr int opens = 10;
constexpr double idleSeconds = 5;

using Game::Qiyo;
using Game::QiyoUtil::MOVE;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QPoint Middle(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width(), item.height()) / 2).toPoint();
}

/// A press, a frame, and the release, which is where a click counts.
void Click(
    QPoint point, const std::function<void()>& beforeRelease = [] {}) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, point);
    RunFor(0.03);
    beforeRelease();
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, point);
}

bool TableDrawn() {
    return Qiyo::Ins && Qiyo::Ins->isVisible() && Qiyo::Ins->State == Game::GameState::Playing;
}

/// From the click on an opponent to the first frame drawn with the table in it, once for each open.
void OpenTables() {
    if (!RunUntil(MainMenuSettled))
        return;
    RunFor(1);
    for (int open = 0; open < opens; ++open) {
        QQuickItem* menuCard = Find(Window().contentItem(), "localGame");
        if (!menuCard)
            return;
        Click(Middle(*menuCard));
        QQuickItem* opponent = nullptr;
        if (!RunUntil([&] { return (opponent = Find(Window().contentItem(), "easy")) != nullptr; }))
            return;
        RunFor(1);

        QElapsedTimer sinceClick;
        bool drawn = false;
        const auto connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
            if (!drawn && sinceClick.isValid() && TableDrawn()) {
                drawn = true;
                std::cout << Millis(sinceClick) << std::endl;
            }
        });
        Click(Middle(*opponent), [&] { sinceClick.start(); });
        const bool opened = RunUntil([&] { return drawn; });
        QObject::disconnect(connection);
        if (!opened)
            return;
        RunFor(1.5);
        // Leaving is no part of the measure: straight back to the main menu, without the question.
        UI::ModMenu::Ins->Back(true);
        if (!RunUntil([] { return !Qiyo::Ins; }))
            return;
        UI::ModMenu::Ins->Back(true);
        if (!RunUntil([] { return MainMenuInFront(); }))
            return;
        RunFor(1);
    }
}

/// Opens a game for two, whose moves are the player's alone.
bool OpenTableForTwo() {
    if (!RunUntil(MainMenuSettled))
        return false;
    RunFor(1);
    QQuickItem* menuCard = Find(Window().contentItem(), "localGame");
    if (!menuCard)
        return false;
    Click(Middle(*menuCard));
    QQuickItem* twoPlayers = nullptr;
    if (!RunUntil([&] { return (twoPlayers = Find(Window().contentItem(), "twoPlayers")) != nullptr; }))
        return false;
    RunFor(1);
    Click(Middle(*twoPlayers));
    if (!RunUntil(TableDrawn))
        return false;
    RunFor(2);
    return true;
}

/// The work of the game's thread in each frame of a move's motion, captures included: the milliseconds of
/// its CPU time between two drawn frames.
void PlayMoves() {
    if (!OpenTableForTwo())
        return;
    // Cannon takes horse, chariot takes cannon, then pawns meet and take each other.
    const int moves[] = {MOVE(164, 52),  MOVE(51, 52),  MOVE(151, 135), MOVE(103, 119),
                         MOVE(135, 119), MOVE(99, 115), MOVE(147, 131), MOVE(115, 131)};
    const auto pointOf = [](int sq) {
        return Qiyo::Ins->Board->mapToScene(Qiyo::Ins->Board->SqToPos(sq)).toPoint();
    };
    std::vector<std::pair<double, double>> frames;
    double lastCpu = 0;
    bool moving = false;
    QElapsedTimer drawing;
    const auto synchronizing =
        QObject::connect(&Window(), &QQuickWindow::beforeSynchronizing, [&] { drawing.start(); });
    const auto connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
        const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        if (moving)
            frames.emplace_back((cpu - lastCpu) * 1000, Millis(drawing));
        lastCpu = cpu;
    });
    for (const int mv : moves) {
        const int before = Qiyo::Ins->TotalMoves();
        Click(pointOf(Game::QiyoUtil::SRC(mv)));
        RunFor(0.3);
        Click(pointOf(Game::QiyoUtil::DST(mv)), [&] {
            moving = true;
            lastCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        });
        const bool played = RunUntil([&] { return Qiyo::Ins->TotalMoves() > before && !Qiyo::Ins->Busy; });
        // Whatever the capture still draws after the move has landed.
        RunFor(0.5);
        moving = false;
        if (!played)
            break;
        RunFor(0.3);
    }
    QObject::disconnect(connection);
    QObject::disconnect(synchronizing);
    for (const auto& [work, drawn] : frames)
        std::cout << work << " " << drawn << std::endl;
}

/// The share of a core the whole process takes while the table is open and nothing happens.
void Idle() {
    if (!OpenTableForTwo())
        return;
    RunFor(2);
    int framesDrawn = 0;
    QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] { ++framesDrawn; });
    const double cpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    QElapsedTimer wall;
    wall.start();
    RunFor(idleSeconds);
    const double share = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) / (Millis(wall) / 1000);
    std::cout << share * 100 << " " << framesDrawn << std::endl;
}

int RunGame(const QString& scenario, const QString& folder) {
    return PlayTheGame(folder, [scenario] {
        if (scenario == "open")
            OpenTables();
        else if (scenario == "move")
            PlayMoves();
        else
            Idle();
    });
}

/// The first open of a fresh install compiles the table's templates, and that of a later launch loads
/// them compiled; the iterations are the opens after the first in one process.
void TableOpens(benchmark::State& state) {
    const QTemporaryDir folder;
    const QStringList fresh = RunScenario("open", folder.path());
    const QStringList later = RunScenario("open", folder.path());
    if (fresh.size() < opens || later.size() < opens)
        return state.SkipWithError("The table did not open every time.");
    state.counters["fresh_first_ms"] = fresh[0].toDouble();
    state.counters["first_ms"] = later[0].toDouble();
    int open = 1;
    for (auto _ : state)
        state.SetIterationTime(later[open++].toDouble() / 1000);
}

/// The iteration's time is the mean work of a frame; the drawing alone is its part from synchronizing the
/// scene to showing it.
void MoveFrames(benchmark::State& state) {
    const QTemporaryDir folder;
    const QStringList lines = RunScenario("move", folder.path());
    if (lines.isEmpty())
        return state.SkipWithError("No move was played.");
    std::vector<double> work;
    std::vector<double> drawing;
    for (const QString& line : lines) {
        work.push_back(line.section(' ', 0, 0).toDouble());
        drawing.push_back(line.section(' ', 1, 1).toDouble());
    }
    const double mean = std::accumulate(work.begin(), work.end(), 0.0) / double(work.size());
    for (auto _ : state)
        state.SetIterationTime(mean / 1000);
    std::sort(work.begin(), work.end());
    std::sort(drawing.begin(), drawing.end());
    state.counters["frames"] = double(work.size());
    state.counters["p95_ms"] = work[work.size() * 95 / 100];
    state.counters["max_ms"] = work.back();
    state.counters["draw_max_ms"] = drawing.back();
}

void IdleTable(benchmark::State& state) {
    const QTemporaryDir folder;
    const QStringList lines = RunScenario("idle", folder.path());
    if (lines.isEmpty())
        return state.SkipWithError("The table did not open.");
    const QStringList figures = lines[0].split(' ');
    for (auto _ : state)
        state.SetIterationTime(idleSeconds);
    state.counters["core_percent"] = figures.value(0).toDouble();
    state.counters["frames_drawn"] = figures.value(1).toDouble();
}

BENCHMARK(TableOpens)->UseManualTime()->Iterations(opens - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleTable)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMain(argc, argv, RunGame);
}
