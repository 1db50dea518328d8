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

/// The search runs inside a frame, so the slow positions matter more than the mean.
void SearchGamePositions(benchmark::State& state) {
    const auto fens = PositionsFromGames(1000);
    QiyoPosition pos;
    QiyoSearch search(pos, HASH_LEVEL, {});
    std::vector<double> millis;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const std::string& fen : fens) {
            pos.ParseFen(fen);
            const double began = CpuMillis();
            benchmark::DoNotOptimize(search.searchMain(static_cast<int>(state.range(0)), BUDGET_MILLIS));
            millis.push_back(CpuMillis() - began);
            nodes += search.Nodes();
        }
    }

    std::ranges::sort(millis);
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["max_ms"] = millis.back();
    state.counters["nodes"] = {static_cast<double>(nodes), benchmark::Counter::kIsRate};
}
BENCHMARK(SearchGamePositions)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
