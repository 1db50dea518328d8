// A player who taps anywhere and presses any key of the remote, fast, from the main menu on. The game must
// neither crash, nor log a warning, nor stay `Busy`, and whenever the table is still its pieces must stand
// where the position has them.
//
// The run is seeded: XQ_MONKEY_SEED=<n> replays the one that a failure prints.

#include "client/menu/MainBoard.h"
#include "journeys/TableJourney.h"
#include "support/Items.h"
#include "toolkit/Random.h"

#include <QElapsedTimer>

#include <iostream>

using Game::Qiyo;

namespace {

/// Enough actions to wander through most screens many times; the time bound stops slow machines sooner.
constexpr int actionCount = 2500;
constexpr qint64 wallMillis = 45'000;
/// Actions between two looks at a still table.
constexpr int actionsPerLook = 30;

constexpr std::array keys{Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                          Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape};

struct Edition {
    const char* name;
    bool tv;
};

class MonkeyJourney : public Testing::TableJourney, public testing::WithParamInterface<Edition> {
protected:
    static int Chance(int bound) { return int(Toolkit::Random().bounded(bound)); }

    static bool AtTable() { return Qiyo::Ins && Sees("qiyo"); }

    void Launch() {
        Begin({.options = {.tv = GetParam().tv}});
        ++launches;
    }

    /// Goes back to the main menu by the back key, and from there opens a game: against one of the
    /// computers, or for two.
    void OpenLocalGame() {
        for (int press = 0; press < 4 && !UI::MainBoard::InMainBoard && Window().isVisible(); ++press)
            Press(Qt::Key_Escape);
        Advance(0.3);
        if (!UI::MainBoard::InMainBoard || !Sees("localGame"))
            return;
        Tap("localGame");
        Advance(0.5);
        static const QStringList opponents{"easy", "middle", "hard", "twoPlayers", "twoPlayers"};
        // The strongest thinks long under the sanitizers: seldom.
        const int pick = Chance(10) == 0 ? 2 : std::array{0, 1, 3, 4}[Chance(4)];
        Tap(opponents[pick]);
        Advance(0.5);
        tablesOpened += AtTable();
    }

    /// A click at the middle of whatever control has that name, covered or not.
    static void Tap(const QString& name) {
        if (QQuickItem* item = Find(name))
            ClickAt(Testing::SceneRect(item).center().toPoint());
    }

    /// A tap anywhere, or on one of the board's points, or a key; then a little time, often less than
    /// a motion takes.
    static void Act() {
        const int kind = Chance(10);
        const QSize size = Window().size();
        if (kind < 4) {
            ClickAt({Chance(size.width()), Chance(size.height())});
        } else if (kind < 6 && AtTable()) {
            ClickSquare(3 + Chance(9) + 16 * (3 + Chance(10)));
        } else if (kind < 7 && AtTable()) {
            // Where a selected piece may go, so that games move on.
            const QList<QQuickItem*> dots = Testing::VisibleItems(Qiyo::Ins->HintRoot);
            if (dots.size() > 1)
                ClickAt(Testing::SceneRect(dots[1 + Chance(int(dots.size()) - 1)]).center().toPoint());
        } else {
            const Qt::Key key = keys[Chance(int(keys.size()))];
            KeyDown(key);
            KeyUp(key);
        }
        StepFrames(Chance(4) == 0 ? Chance(40) : Chance(3));
    }

    /// Lets everything settle, then compares the drawn table with the position.
    void LookAtTable(int action) {
        Advance(1.0);
        if (!Qiyo::Ins)
            return;
        // Thirty seconds of real time: far more than any motion or search takes.
        WaitUntil([] { return !Qiyo::Ins || !Qiyo::Ins->Busy; });
        WaitForTurn();
        if (!AtTable())
            return;
        ++looks;
        longestGame = std::max(longestGame, Qiyo::Ins->TotalMoves());
        EXPECT_TRUE(BoardMatchesPosition()) << "after action " << action << ", seed " << seed;
    }

    quint32 seed = 0;
    int launches = 0;
    int tablesOpened = 0;
    int looks = 0;
    int longestGame = 0;
};

TEST_P(MonkeyJourney, TapsAndPressesAtRandom) {
    seed = qEnvironmentVariableIsSet("XQ_MONKEY_SEED") ? qEnvironmentVariableIntValue("XQ_MONKEY_SEED")
                                                       : QRandomGenerator::system()->generate();
    std::cout << "Monkey seed: " << seed << " (XQ_MONKEY_SEED=" << seed << " replays it)" << std::endl;
    Toolkit::Random().seed(seed);
    // Links to the terms and to feedback open a browser, which the offscreen platform has not.
    AllowLoggedError("QPlatformServices::openUrl()");

    Launch();
    QElapsedTimer wall;
    wall.start();
    int action = 0;
    for (; action < actionCount && !wall.hasExpired(wallMillis); ++action) {
        if (!Window().isVisible())
            Launch();
        // Every so often a new round, which more often than not goes into a game.
        if (action % actionsPerLook == 0) {
            LookAtTable(action);
            if (!AtTable() && Chance(3) != 0)
                OpenLocalGame();
        }
        Act();
    }
    LookAtTable(action);
    std::cout << "Monkey: " << action << " actions, " << launches << " launches, " << tablesOpened
              << " tables opened, " << looks << " looks at a still table, longest game " << longestGame
              << " plies" << std::endl;
    EXPECT_GE(action, 1000) << "too slow to cover anything";
    // Either it came to the table again and again, or it stayed at one for most of its looks.
    EXPECT_TRUE(tablesOpened >= 2 || looks * 2 * actionsPerLook >= action) << "seldom reached the table";
    EXPECT_GT(looks, 0) << "never saw a still table";
}

INSTANTIATE_TEST_SUITE_P(, MonkeyJourney, testing::Values(Edition{"Phone", false}, Edition{"Tv", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
