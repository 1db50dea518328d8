#include "journeys/TableJourney.h"
#include "support/Items.h"
#include "support/Remote.h"
#include "toolkit/widgets/Button.h"

using Game::GameState;
using Game::QiyoUtil::MOVE;

namespace {

using TableJourney = Testing::TableJourney;

/// Squares by file (0 to 8, left to right for red) and rank (0 red's back rank to 9 black's).
constexpr int Sq(int file, int rank) {
    return 3 + file + 16 * (12 - rank);
}

/// Where the last-move marks of both sides are: the square of each mark that shows, 0 for a hidden one.
std::vector<int> MarkedSquares() {
    std::vector<int> squares;
    for (const auto& player : Game::Qiyo::Ins->Players) {
        for (const QQuickItem* mark : {player->SelectMark1.data(), player->SelectMark2.data()}) {
            const QPointF centre = mark->mapToItem(Game::Qiyo::Ins->Board, mark->boundingRect().center());
            squares.push_back(mark->isVisible()
                                  ? Game::Qiyo::Ins->Board->PosToSq(float(centre.x()), float(centre.y()))
                                  : 0);
        }
    }
    return squares;
}

TEST_F(TableJourney, TwoPlayersCaptureAndTakeBackOnBothSides) {
    Begin({.language = "zh"});
    SitDown("twoPlayers");
    Snapshot("table", "start");
    auto* undo = Get<Toolkit::Button>("undo");
    EXPECT_FALSE(undo->isEnabled()) << "nothing to take back yet";
    // Black has no plate; its seat is framed while it is black's move, as red's plate is on red's.
    const auto turnShown = [this] { return std::pair(Sees("turnFrame"), Sees("farTurn")); };
    EXPECT_EQ(turnShown(), std::pair(true, false));

    // Red's cannon takes a knight, black's rook takes the cannon back. The knight it can take is ringed, the
    // points it can reach are dotted.
    ClickSquare(Sq(1, 2));
    Advance(0.1);
    const auto* target = Find("dot" + QString::number(Sq(1, 9)));
    const auto* point = Find("dot" + QString::number(Sq(1, 5)));
    ASSERT_TRUE(target && point);
    const double grid = Testing::SceneRect(Chess().Board).width() / 9.5;
    EXPECT_GT(Testing::SceneRect(target).width(), grid) << "a ring around the piece";
    EXPECT_GT(Testing::SceneRect(point).width(), grid * 0.4);
    Snapshot("table", "targets");
    PlayMove(MOVE(Sq(1, 2), Sq(1, 9)));
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 1);
    Snapshot("table", "capture");
    PlayMove(MOVE(Sq(0, 9), Sq(1, 9)));
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    // Each press takes back the last move, whoever made it.
    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_EQ(Chess().NowSide(), 1);
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 0);
    // The marks show the move that is still on the board, red's capture, and nothing of the one taken back.
    EXPECT_EQ(MarkedSquares(), (std::vector{Sq(1, 9), Sq(1, 2), 0, 0}));
    EXPECT_EQ(turnShown(), std::pair(false, true));
    Snapshot("table", "taken-back");
    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(Chess().NowSide(), 0);
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 0);
    EXPECT_EQ(MarkedSquares(), (std::vector{0, 0, 0, 0}));
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_FALSE(undo->isEnabled());
}

/// On TV the square of a piece just taken keeps the focus for a moment. When the focus was elsewhere, that
/// stand-in must not take the place of the target that a piece beside it then aims at.
TEST_F(TableJourney, OnTvATargetWhereAPieceWasTakenTakesTheConfirmKey) {
    Begin({.options = {.tv = true}, .language = "en"});
    SitDown("twoPlayers");
    // Red's rook goes out and back; meanwhile black's cannon takes the knight beside it, over red's cannon.
    const int rook = Sq(8, 0);
    const int knight = Sq(7, 0);
    for (const int mv :
         {MOVE(rook, Sq(8, 1)), MOVE(Sq(7, 9), Sq(6, 7)), MOVE(Sq(8, 1), rook), MOVE(Sq(7, 7), knight)})
        PlayMoveByRemote(mv);
    ASSERT_EQ(Chess().Players[1]->TrayCount(3), 1);

    // The focus waits on the rook, which moved last; one arrow leads to the cannon, which it takes back.
    EXPECT_TRUE(Testing::Remote::IsOn("piece" + QString::number(rook)));
    Press(Qt::Key_Return);
    Press(Qt::Key_Left);
    EXPECT_TRUE(Testing::Remote::IsOn("dot" + QString::number(knight)))
        << "the focus is on " << Testing::Describe(Testing::Remote::Focused()).toStdString();
    Snapshot("table", "target-after-capture");
    Press(Qt::Key_Return);
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 5);
    EXPECT_EQ(Chess().Players[0]->TrayCount(5), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

/// The check seal says whose general is in check, over that side's tray beside the board, so that the answer
/// is not played beneath it.
TEST_F(TableJourney, TheCheckSealStandsBesideTheBoardOfTheSideInCheck) {
    for (const auto& [language, tv] : {std::pair("en", false), {"zh", true}}) {
        Begin({.options = {.tv = tv}, .language = language});
        SitDown("twoPlayers");
        PlayMoveHere(MOVE(Sq(7, 2), Sq(4, 2)));
        PlayMoveHere(MOVE(Sq(7, 7), Sq(4, 7)));
        // The cannon takes the middle pawn, with black's own cannon as its screen before the general.
        for (const int sq : {Sq(4, 2), Sq(4, 6)}) {
            if (tv)
                Testing::Remote::Choose((sq == Sq(4, 2) ? "piece" : "dot") + QString::number(sq));
            else
                ClickSquare(sq);
            Advance(0.1);
        }
        WaitFor("FxCheck");
        Advance(0.35);
        ASSERT_TRUE(Chess().Pos.inCheck());
        Snapshot("table", "check");

        const QRectF seal = Testing::SceneRect(Find("FxCheck"));
        const QRectF blackTray = Testing::SceneRect(Chess().Players[1]->CaptureRoot);
        const QPointF corners[] = {Chess().Board->mapToScene(Chess().Board->SqToPos(Sq(0, 9))),
                                   Chess().Board->mapToScene(Chess().Board->SqToPos(Sq(8, 0)))};
        const double grid = (corners[1].x() - corners[0].x()) / 8;
        // Where pieces stand and move: the points and half a point around them.
        const QRectF points =
            QRectF(corners[0], corners[1]).adjusted(-grid / 2, -grid / 2, grid / 2, grid / 2);
        EXPECT_TRUE(seal.contains(blackTray.center())) << language;
        const QRectF covered = seal.intersected(points);
        EXPECT_LT(std::min(covered.width(), covered.height()), grid / 4)
            << language << ": the seal covers the board";
        WaitUntil([] { return !Sees("FxCheck"); });
    }
}

/// Both knights go out and back twice, so the opening position stands for the third time.
TEST_F(TableJourney, ARepeatedPositionIsADrawAndPlayAgainStartsAfresh) {
    for (const auto& [language, tv] : {std::pair("zh", false), {"en", true}}) {
        Begin({.options = {.tv = tv}, .language = language});
        SitDown("twoPlayers");
        const int out[] = {MOVE(Sq(1, 0), Sq(2, 2)), MOVE(Sq(1, 9), Sq(2, 7))};
        const auto back = [](int mv) { return MOVE(Game::QiyoUtil::DST(mv), Game::QiyoUtil::SRC(mv)); };
        for (int round = 0; round < 2; ++round) {
            for (const int mv : {out[0], out[1], back(out[0]), back(out[1])}) {
                ASSERT_EQ(Chess().State, GameState::Playing) << "a draw too early, in round " << round;
                PlayMoveHere(mv);
            }
        }
        EXPECT_EQ(Chess().Result, Game::GameResult::Draw);
        EXPECT_EQ(Chess().State, GameState::End);
        WaitFor("LocalGameOverDialog");
        Advance(1);
        EXPECT_TRUE(Sees("draw"));
        EXPECT_FALSE(Sees("redWin") || Sees("blackWin"));
        EXPECT_TRUE(Sees(Text("GAME_OVER_ITEM_ON_ENABLE_5")));
        EXPECT_TRUE(Sees(tv ? "Draw" : "和棋"));
        EXPECT_FALSE(Sees("coinLine")) << "two players on one device play for no coins";
        Snapshot("table", "draw");

        Choose("restart");
        WaitForTurn();
        EXPECT_FALSE(Sees("LocalGameOverDialog"));
        EXPECT_EQ(Chess().State, GameState::Playing);
        EXPECT_EQ(Chess().TotalMoves(), 0);
        EXPECT_TRUE(BoardMatchesPosition());
        PlayMoveHere(out[0]);
        EXPECT_EQ(Chess().TotalMoves(), 1);
    }
}

/// Our server's configuration asks for an interstitial on every third table left, not on each.
TEST_F(TableJourney, EveryThirdTableLeftShowsAnInterstitial) {
    Begin({.language = "en"});
    Choose("localGame");
    QString shown;
    for (int leave = 0; leave < 6; ++leave) {
        Choose("twoPlayers");
        WaitFor("GameBoard");
        Choose("back");
        Choose("confirm");
        WaitFor("LocalSelectBoard");
        Advance(0.5);
        shown += Sees("SampleInterstitial") ? 'x' : '.';
        if (shown.back() == 'x') {
            Snapshot("table", "left-with-interstitial");
            Choose("leave");
        }
    }
    EXPECT_EQ(shown, "..x..x");
}

TEST_F(TableJourney, TheHelpTeachesTheRulesAndTheBackButtonAsksBeforeLeaving) {
    for (const auto& [language, tv] : {std::pair("en", false), {"zh", true}}) {
        Begin({.options = {.tv = tv}, .language = language});
        SitDown("twoPlayers");
        PlayMoveHere(MOVE(Sq(7, 2), Sq(4, 2)));

        Choose("help");
        WaitFor("IntroDialog");
        Snapshot("table", "help");
        Back();
        EXPECT_FALSE(Sees("IntroDialog"));
        EXPECT_TRUE(Sees("GameBoard"));

        // Staying keeps the game as it was; leaving returns to the local set-up.
        Choose("back");
        EXPECT_TRUE(Sees(Text("Exit_Confirm")));
        Choose("cancel");
        EXPECT_TRUE(Sees("GameBoard"));
        EXPECT_EQ(Chess().TotalMoves(), 1);
        Choose("back");
        Choose("confirm");
        WaitFor("LocalSelectBoard");
        EXPECT_FALSE(Sees("GameBoard"));
        Snapshot("table", "back-to-set-up");
    }
}

} // namespace
