#include "client/core/Client.h"
#include "game/model/Judge.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "table/TableTest.h"
#include "table/screens/GameBoard.h"
#include "table/screens/UndoBtn.h"
#include "toolkit/Node.h"

using namespace Game;
using GameClient::Client;
using GameClient::ItemType;
using QiyoUtil::MOVE;
using Testing::TableTest;

namespace {

const QString StartFen = QString::fromLatin1(QiyoDef::START_FEN.data());
/// Red's rook stands between the two kings: moving it aside would leave red's king to black's rook.
const QString Pinned = "3k5/4r4/9/9/9/9/9/9/4R4/4K4 w";
/// Red's rook takes a pawn with check, then chases black's king between two squares.
const QString Chase = "3k1a3/9/9/9/9/3pR4/9/9/9/5K3 w";

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> Repeated(const std::string& moves, int times) {
    std::vector<int> all;
    while (times-- > 0)
        all = Concat(all, Moves(moves));
    return all;
}

UI::UndoBtn& UndoButton() {
    auto* button = Toolkit::GetComponent<UI::UndoBtn>(TableTest::Get("undo"));
    if (!button)
        throw std::runtime_error("The undo button has no UndoBtn");
    return *button;
}

TEST_F(TableTest, AListIsReplayedUpToItsFirstUnplayableMove) {
    const struct {
        QString fen;
        std::vector<int> moves;
        int played;
        QString error;
    } cases[] = {
        // The cannon takes a knight, and then red's cannon cannot move again from where it was.
        {StartFen, {MOVE(164, 52), MOVE(164, 52), MOVE(51, 52)}, 1, "is not legal here"},
        {StartFen, {0, MOVE(164, 52)}, 0, "is not legal here"},
        // Black's piece on red's turn.
        {StartFen, {MOVE(51, 67)}, 0, "is not legal here"},
        {Pinned, Moves("48-38 41-49"), 0, "leaves its king in check"},
        {StartFen, {MOVE(164, 52), MOVE(51, 52)}, 2, ""},
    };
    for (const auto& [fen, moves, played, error] : cases) {
        Open(Pvp(fen), moves);
        EXPECT_EQ(Chess().TotalMoves(), played) << error.toStdString();
        EXPECT_EQ(Chess().State, GameState::Playing);
        EXPECT_TRUE(BoardMatchesPosition());
        if (!error.isEmpty())
            ExpectLoggedError(error);
        // The game goes on from where the replay stopped.
        const int mv = Chess().NowSide() == 0 ? MOVE(199, 183) : MOVE(55, 71);
        if (fen == StartFen) {
            PlayMove(mv);
            EXPECT_EQ(Chess().TotalMoves(), played + 1);
        }
    }
}

TEST_F(TableTest, AReplayedListFillsTheTraysAndMarksItsLastMove) {
    // Each of red's cannons takes a knight, and black's rook takes the first cannon in between.
    Open(Pvp(), std::vector{MOVE(164, 52), MOVE(51, 52), MOVE(170, 58)});
    EXPECT_EQ(Chess().TotalMoves(), 3);
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 2);
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 1);
    EXPECT_EQ(Chess().Players[1]->TrayCount(3), 0);
    EXPECT_TRUE(BoardMatchesPosition());
    const QiyoPlayer& red = *Chess().Players[0];
    ASSERT_TRUE(red.SelectMark1 && red.SelectMark2);
    EXPECT_TRUE(red.SelectMark1->isVisible());
    EXPECT_EQ(red.SelectMark1->parentItem(), PieceOn(58));
    EXPECT_TRUE(red.SelectMark2->isVisible());
    const QPointF from =
        red.SelectMark2->position() + QPointF(red.SelectMark2->width(), red.SelectMark2->height()) / 2;
    EXPECT_LT((from - Chess().Board->SqToPos(170)).manhattanLength(), 1);
    EXPECT_FALSE(Chess().Players[1]->SelectMark1->isVisible());
    Snapshot("table", "replayed");
}

TEST_F(TableTest, AListEndingInMateEndsTheGameBeforeItStarts) {
    Open(Pvp());
    QStringList heard;
    Qiyo::EvtStart.Register({this, [&] { heard += "start"; }});
    Qiyo::EvtGameEnd.Register({this, [&](const QList<int>&) { heard += "end"; }});
    // Black's second rook mates along red's back rank.
    const auto info = Pvp("3k5/9/9/9/9/9/9/8r/r8/4K4 b");
    UI::GameBoard::Ins->RefreshDialog(info, std::nullopt, Moves("87-89"));
    EXPECT_THAT(heard, testing::ElementsAre("end", "start"));
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().Result, GameResult::Mate);
    EXPECT_EQ(Chess().WinSide, 1);
    EXPECT_TRUE(Chess().Players[0]->IsOver);
    WaitFor("LocalGameOverDialog");
}

TEST_F(TableTest, TheComputerSearchesWhenTheRecordsMoveCannotBePlayed) {
    const struct {
        QString fen;
        int recorded;
        bool playable;
    } cases[] = {
        {StartFen, MOVE(164, 52), true},
        {StartFen, MOVE(51, 52), false},
        {StartFen, 0, false},
        {Pinned, Moves("48-38").front(), false},
    };
    for (const auto& [fen, recorded, playable] : cases) {
        const auto info = Ai(true);
        Record(*info, fen, std::vector{recorded});
        Open(info);
        ASSERT_EQ(Chess().TotalMoves(), 1) << recorded;
        EXPECT_EQ(Chess().Pos.mvList.back() == recorded, playable);
        EXPECT_EQ(Chess().NowSide(), 1);
        EXPECT_FALSE(Chess().Busy);
        EXPECT_TRUE(BoardMatchesPosition());
        if (!playable)
            ExpectLoggedError("cannot be played here");
    }
}

TEST_F(TableTest, APositionWithoutAKingCanBePlayedAndTakenBack) {
    const struct {
        std::shared_ptr<GameInfo> info;
        std::vector<int> moves;
    } cases[] = {
        // No red king; then no black king, against the computer too.
        {Pvp("3k5/9/9/9/9/9/9/9/4R4/9 w"), Moves("48-38 30-40 38-30")},
        {Pvp("9/9/9/9/9/9/9/4r4/4R4/4K4 w"), Moves("48-47 59-58")},
        {Ai(false, "9/9/9/9/9/9/9/4r4/4R4/4K4 w"), Moves("48-47")},
        {Ai(true, "3k5/9/9/9/9/9/9/9/4R4/9 w"), Moves("30-40")},
    };
    for (const auto& [info, moves] : cases) {
        Open(info);
        for (const int mv : moves) {
            // Presses on empty points and on the other side's pieces first.
            for (const int sq : {51, 119, 203, QiyoUtil::DST(mv)})
                ClickSquare(sq);
            PlayMove(mv);
            EXPECT_FALSE(Chess().Busy);
            EXPECT_TRUE(BoardMatchesPosition());
        }
        for (int i = 0; i < 3; ++i) {
            UndoButton().onClick();
            WaitForTurn();
            EXPECT_FALSE(Chess().Busy);
            EXPECT_TRUE(BoardMatchesPosition());
        }
        Snapshot("table", "kingless");
    }
}

TEST_F(TableTest, ATakeBackBeforeThePlayersFirstMoveIsRefusedForFree) {
    // Once the player has moved, a card takes back the move and the computer's answer.
    Open(Ai(true));
    PlayMove(MOVE(55, 71));
    ASSERT_EQ(Chess().TotalMoves(), 3);
    const int before = Cards(ItemType::BackCard);
    ASSERT_GT(before, 2);
    Choose("undo");
    // The take-back starts once the server has taken the card.
    WaitUntil([&] { return Cards(ItemType::BackCard) == before - 1; });
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_FALSE(Chess().Busy);
    EXPECT_TRUE(BoardMatchesPosition());

    // Now the computer has moved and the player has not, with cards and without.
    for (const int cards : {2, 0}) {
        SpendCardsDownTo(ItemType::BackCard, cards);
        Open(Ai(true));
        ASSERT_EQ(Chess().TotalMoves(), 1);
        const int coins = Coins();
        EXPECT_FALSE(Chess().CanUndo(1));
        UndoButton().onClick();
        Advance(1);
        Chess().UndoMove(1);
        Advance(1);
        EXPECT_FALSE(Chess().Busy);
        EXPECT_FALSE(Sees("CommonDialog"));
        EXPECT_EQ(Chess().TotalMoves(), 1);
        EXPECT_EQ(Cards(ItemType::BackCard), cards);
        EXPECT_EQ(Coins(), coins);
        // The game goes on.
        PlayMove(MOVE(55, 71));
        EXPECT_EQ(Chess().TotalMoves(), 3);
    }
}

TEST_F(TableTest, OnlyAPerpetualCheckOfBothSidesIsADraw) {
    // After a hundred quiet plies the rook takes the pawn with check; then it checks with every move.
    const std::vector<int> waiting = Concat(Repeated("45-46 50-41 46-45 41-50", 25), Moves("45-35 30-40"));
    Open(Pvp(Chase), waiting);
    ASSERT_EQ(Chess().TotalMoves(), 102);
    for (const int mv : Moves("35-45 40-30 45-35 30-40 35-45 40-30 45-35"))
        PlayMove(mv);
    EXPECT_GT(Chess().Pos.distance, 101);
    EXPECT_EQ(Chess().CheckRep(), 1);
    EXPECT_EQ(Chess().CheckResult(), GameResult::None);
    EXPECT_EQ(Chess().State, GameState::Playing);
    EXPECT_FALSE(Sees("LocalGameOverDialog"));

    // Both knights out and back twice: the same position for the third time, with no check.
    std::vector<int> knights = Repeated(KNIGHTS_OUT_AND_BACK, 2);
    const int last = knights.back();
    knights.pop_back();
    Open(Pvp(), knights);
    PlayMove(last);
    EXPECT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().Result, GameResult::Draw);
    EXPECT_EQ(Chess().WinSide, -1);
    WaitFor("LocalGameOverDialog");
}

TEST_F(TableTest, AHintOfNoMoveCostsNothing) {
    const int coins = Coins();
    const QString noHint = Text("GAME_BOARD_ON_HINT_CLICK_1");
    for (const int cards : {1, 0}) {
        SpendCardsDownTo(ItemType::TipCard, cards);
        const auto info = Ai(false);
        Record(*info, StartFen, std::vector{0, MOVE(51, 52)});
        Open(info);
        UI::GameBoard::Ins->OnHintClick();
        Advance(0.3);
        if (cards == 0) {
            // The offer to buy one comes first; the move is looked at only once the coins are there.
            WaitFor("CommonDialog");
            Choose("confirm");
        }
        WaitFor(noHint);
        Advance(2);
        EXPECT_EQ(Cards(ItemType::TipCard), cards);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Chess().TotalMoves(), 0);
        EXPECT_FALSE(Chess().Busy);
    }

    // A real move is played for a card, bought with coins when there is none.
    const auto info = Ai(false);
    Record(*info, StartFen, std::vector{MOVE(164, 52)});
    Open(info);
    UI::GameBoard::Ins->OnHintClick();
    WaitFor("CommonDialog");
    Choose("confirm");
    WaitUntil([] { return Chess().TotalMoves() >= 1; });
    WaitForTurn();
    EXPECT_EQ(Chess().Pos.mvList[1], MOVE(164, 52));
    EXPECT_EQ(Cards(ItemType::TipCard), 0);
    EXPECT_LT(Coins(), coins);
}

} // namespace
