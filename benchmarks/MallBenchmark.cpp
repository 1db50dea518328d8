// The mall's skin page with 60 skins, with the software renderer at 720 x 1280: how long it takes from the
// call that opens the mall to the first frame drawn with its cells, and how much work each frame of a scroll
// through the whole list costs.
//
// The figures come from a game process of its own, which prints one number a line.

#include "GameProcess.h"
#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "framework/ui/list/SimpleScroller.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "shop/screens/MallSkinItem.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <iostream>

namespace {

constexpr int opens = 10;
constexpr int skins = 60;

using GameClient::Client;
using GameClient::ShopItemData;
using GameClient::SkinType;

/// Makes the backgrounds' tab list 60 skins: the catalogue's own, again and again, as their rows.
void SixtySkins(std::deque<ShopItemData>& rows) {
    auto& backgrounds = Client::Ins->Shop->SkinShopDataList[SkinType::Background];
    const auto own = backgrounds;
    for (int i = 0; int(backgrounds.size()) < skins; ++i) {
        const ShopItemData& like = *own[i % own.size()];
        backgrounds.push_back(&rows.emplace_back(JObject{{"ID", 10'000 + i},
                                                         {"Tag", 2},
                                                         {"ItemID", like.Item->ID},
                                                         {"ItemAmount", 1},
                                                         {"CurrencyID", like.Currency->ID},
                                                         {"CurrencyAmount", like.CurrencyAmount + i},
                                                         {"OrderID", like.OrderID},
                                                         {"Title", like.Title},
                                                         {"Icon", 0}}));
    }
}

bool CellsDrawn() {
    QQuickItem* list = Find(Window().contentItem(), "skins");
    return list && Find(list, "skinPicture");
}

/// From the call that opens the mall to the first frame drawn with the skins in it, once for each open.
void OpenMalls() {
    if (!RunUntil(MainMenuSettled))
        return;
    std::deque<ShopItemData> rows;
    SixtySkins(rows);
    RunFor(1);
    for (int open = 0; open < opens; ++open) {
        QElapsedTimer sinceCall;
        bool drawn = false;
        const auto connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
            if (!drawn && CellsDrawn()) {
                drawn = true;
                std::cout << Millis(sinceCall) << std::endl;
            }
        });
        sinceCall.start();
        UI::MallBoard::Show(UI::MallBoard::SkinTab, 0);
        const bool opened = RunUntil([&] { return drawn; });
        QObject::disconnect(connection);
        if (!opened)
            return;
        RunFor(1);
        UI::ModMenu::Ins->Back(true);
        if (!RunUntil([] { return UI::MainBoard::InMainBoard; }))
            return;
        RunFor(1);
    }
}

/// The CPU time of the game process between two drawn frames, while the list glides to its end and back.
void Scroll() {
    if (!RunUntil(MainMenuSettled))
        return;
    std::deque<ShopItemData> rows;
    SixtySkins(rows);
    UI::MallBoard::Show(UI::MallBoard::SkinTab, 0);
    if (!RunUntil(CellsDrawn))
        return;
    RunFor(1);
    auto* list = qobject_cast<SimpleScroller*>(Find(Window().contentItem(), "skins"));
    if (!list)
        return;
    std::vector<double> frames;
    double last = ProcessCpuMillis();
    const auto connection = QObject::connect(&Window(), &QQuickWindow::frameSwapped, [&] {
        const double now = ProcessCpuMillis();
        frames.push_back(now - last);
        last = now;
    });
    for (const int target : {skins - 1, 0}) {
        last = ProcessCpuMillis();
        list->SmoothScrollTo(target, 3);
        RunFor(3.3);
    }
    QObject::disconnect(connection);
    for (const double work : frames)
        std::cout << work << std::endl;
}

int RunGame(const QString& scenario, const QString& folder) {
    return PlayTheGame(folder, [scenario] { scenario == "open" ? OpenMalls() : Scroll(); });
}

/// The iterations are the opens after the first of a launch whose templates are compiled already.
void SkinPageOpens(benchmark::State& state) {
    const QTemporaryDir folder;
    RunScenario("open", folder.path());
    const QStringList later = RunScenario("open", folder.path());
    if (later.size() < opens)
        return state.SkipWithError("The mall did not open every time.");
    state.counters["first_ms"] = later[0].toDouble();
    std::vector<double> all;
    for (const QString& line : later)
        all.push_back(line.toDouble());
    state.counters["max_ms"] = *std::ranges::max_element(all);
    int open = 1;
    for (auto _ : state)
        state.SetIterationTime(later[open++].toDouble() / 1000);
}

/// The iteration's time is the mean work of a frame.
void SkinPageScrollFrames(benchmark::State& state) {
    const QTemporaryDir folder;
    const QStringList lines = RunScenario("scroll", folder.path());
    if (lines.size() < 10)
        return state.SkipWithError("The list did not scroll.");
    std::vector<double> work;
    for (const QString& line : lines)
        work.push_back(line.toDouble());
    double sum = 0;
    for (const double frame : work)
        sum += frame;
    for (auto _ : state)
        state.SetIterationTime(sum / double(work.size()) / 1000);
    std::ranges::sort(work);
    state.counters["frames"] = double(work.size());
    state.counters["p95_ms"] = work[work.size() * 95 / 100];
    state.counters["max_ms"] = work.back();
}

BENCHMARK(SkinPageOpens)->UseManualTime()->Iterations(opens - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(SkinPageScrollFrames)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BenchmarkMain(argc, argv, RunGame);
}
