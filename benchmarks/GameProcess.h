#pragma once

#include "app/Application.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "rewards/screens/DailySignDialog.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/LocationDialog.h"
#include "toolkit/Stage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

/// What a benchmark's own game process sets before Qt starts: a window of the software renderer, offscreen,
/// with its runtime and cache files in `folder`.
inline void UseOffscreenGame(const QString& folder) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", qPrintable(folder));
    qputenv("XDG_CACHE_HOME", qPrintable(folder + "/cache"));
}

/// The game's window.
inline QQuickWindow& Window() {
    return Toolkit::Stage::Ins->Window();
}

/// Whether the main menu is in front. What it opens by itself (a new player's name, the day's sign-in, a
/// place) the benchmark's player declines.
inline bool MainMenuInFront() {
    if ((UI::ChangeNickDialog::Group || UI::DailySignDialog::Group || UI::LocationDialog::Group) &&
        UI::ModMenu::Ins)
        UI::ModMenu::Ins->Back(true);
    return UI::MainBoard::InMainBoard;
}

/// The main menu in front with nothing over it: no wait tip, and no tip, whose fading would be drawn into
/// every frame measured after it.
inline bool MainMenuSettled() {
    const bool tipShown = UI::CommonTip::Ins && UI::CommonTip::Ins->isVisible();
    return MainMenuInFront() && !UI::WaitTip::Ins->isVisible() && !tipShown;
}

/// Milliseconds since `since` started.
inline double Millis(const QElapsedTimer& since) {
    return double(since.nsecsElapsed()) / 1e6;
}

/// The CPU time of the whole game process, in milliseconds: the work of a frame is done on several threads,
/// since the software renderer hands parts of its drawing to a pool of them.
inline double ProcessCpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Runs the app's own loop until `condition` holds; false after half a minute.
inline bool RunUntil(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.hasExpired(30'000))
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

inline void RunFor(double seconds) {
    QElapsedTimer waited;
    waited.start();
    RunUntil([&] { return waited.hasExpired(qint64(seconds * 1000)); });
}

/// The visible item of that id or objectName.
inline QQuickItem* Find(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        const QQmlContext* context = qmlContext(child);
        if (child->objectName() == name || (context && context->nameForObject(child) == name))
            return child;
        if (QQuickItem* found = Find(child, name))
            return found;
    }
    return nullptr;
}

/// The flag with which a benchmark program starts itself again as a game process, followed by the scenario to
/// play and the data folder.
inline constexpr char GameFlag[] = "--play-scenario";

/// Starts this program again as a game process that plays `scenario` on that data folder; its lines are the
/// figures.
inline QStringList RunScenario(const QString& scenario, const QString& folder) {
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(QCoreApplication::applicationFilePath(), {GameFlag, scenario, folder});
    game.waitForFinished(300'000);
    return QString::fromUtf8(game.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

/// Plays `play` in the game, upright at 720 x 1280 on that data folder and, when given, on the game server
/// at `server`; the game ends once `play` returns.
inline int PlayTheGame(const QString& folder, const std::function<void()>& play, const QString& server = {}) {
    App::Application game({.dataDir = folder + "/data", .size = {720, 1280}, .server = server});
    QTimer::singleShot(0, [&play] {
        play();
        QCoreApplication::quit();
    });
    return game.Run();
}

/// The main of a benchmark whose figures come from game processes of its own: started as one, it readies
/// the offscreen window and runs `runGame`; otherwise the benchmarks.
inline int BenchmarkMain(int argc, char** argv,
                         int (*runGame)(const QString& scenario, const QString& folder)) {
    if (argc == 4 && QLatin1String(argv[1]) == GameFlag) {
        UseOffscreenGame(argv[3]);
        const QGuiApplication qt(argc, argv);
        Toolkit::Stage::ChooseRenderer();
        return runGame(argv[2], argv[3]);
    }
    benchmark::Initialize(&argc, argv);
    const QCoreApplication qt(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
