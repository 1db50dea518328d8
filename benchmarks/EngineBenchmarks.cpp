#include "PlainEngine.h"

#include "engine/Perft.h"
#include "engine/QiyoSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

using namespace Game;

namespace {

constexpr int HASH_LEVEL = 16;
constexpr int BUDGET_MILLIS = 10000;

/// Every fifth position of seeded games that the engine plays against itself, from opening to ending.
std::vector<std::string> PositionsFromGames(std::size_t count) {
    constexpr int playingDepth = 3;
    constexpr int longestGame = 120;
    std::vector<std::string> fens;
    for (std::uint32_t seed = 1; fens.size() < count; ++seed) {
        QiyoPosition pos(QiyoDef::START_FEN);
        QiyoSearch search(pos, HASH_LEVEL, {.random = SeededRandom(seed)});
        for (int ply = 1; ply <= longestGame && !pos.isMate() && pos.repStatus(2) == 0; ++ply) {
            if (ply % 5 == 0)
                fens.push_back(pos.GenerateFen());
            pos.makeMove(search.searchMain(playingDepth, BUDGET_MILLIS));
        }
    }
    fens.resize(count);
    return fens;
}

/// Processor time, which other work on the machine disturbs far less than the wall clock.
double CpuMillis() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void PerftFromStart(benchmark::State& state) {
    QiyoPosition pos(QiyoDef::START_FEN);
    std::uint64_t sequences = 0;
    for (auto _ : state)
        sequences = Perft(pos, static_cast<int>(state.range(0)));
    state.SetLabel(std::to_string(sequences) + " sequences");
}
BENCHMARK(PerftFromStart)->Arg(5)->Unit(benchmark::kMillisecond);

void PerftFromStartPlainly(benchmark::State& state) {
    Plain::Position pos{QiyoPosition(QiyoDef::START_FEN)};
    std::uint64_t sequences = 0;
    for (auto _ : state)
        sequences = Plain::Perft(pos, static_cast<int>(state.range(0)));
    state.SetLabel(std::to_string(sequences) + " sequences");
}
BENCHMARK(PerftFromStartPlainly)->Arg(5)->Unit(benchmark::kMillisecond);

/// What a benchmark reports of the time that each position took.
struct Timings {
    std::vector<double> millis;
    std::uint64_t nodes = 0;

    void Report(benchmark::State& state) {
        std::ranges::sort(millis);
        state.counters["median_ms"] = millis[millis.size() / 2];
        state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
        state.counters["max_ms"] = millis.back();
        state.counters["nodes"] = {static_cast<double>(nodes), benchmark::Counter::kIsRate};
    }
};

const std::vector<std::string>& Positions() {
    static const auto fens = PositionsFromGames(1000);
    return fens;
}

/// The search runs inside a frame, so the slow positions matter more than the mean.
void SearchGamePositions(benchmark::State& state) {
    QiyoPosition pos;
    QiyoSearch search(pos, HASH_LEVEL, {});
    Timings timings;
    for (auto _ : state) {
        for (const std::string& fen : Positions()) {
            pos.ParseFen(fen);
            const double began = CpuMillis();
            benchmark::DoNotOptimize(search.searchMain(static_cast<int>(state.range(0)), BUDGET_MILLIS));
            timings.millis.push_back(CpuMillis() - began);
            timings.nodes += search.Nodes();
        }
    }
    timings.Report(state);
}
BENCHMARK(SearchGamePositions)->Arg(5)->Unit(benchmark::kMillisecond);

/// The same positions searched by the plain rendering of the rules that the tests compare the engine
/// with: heap lists, walks over the board. It shows what the engine's speed-ups are worth on this
/// machine, and counts the positions in which the two would play differently.
void SearchGamePositionsPlainly(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    QiyoPosition pos;
    QiyoSearch search(pos, HASH_LEVEL, {});
    Timings timings;
    int differences = 0;
    for (auto _ : state) {
        for (const std::string& fen : Positions()) {
            pos.ParseFen(fen);
            const double began = CpuMillis();
            const Plain::Outcome plain = Plain::Search(pos, depth);
            timings.millis.push_back(CpuMillis() - began);
            timings.nodes += plain.nodes;
            differences += search.searchMain(depth, BUDGET_MILLIS) != plain.mv;
        }
    }
    timings.Report(state);
    state.counters["other_moves"] = differences;
}
BENCHMARK(SearchGamePositionsPlainly)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
