#include "client/core/Client.h"
#include "endgame/model/EndGameChapter.h"
#include "endgame/screens/EndGameMapBoard.h"
#include "engine/QiyoUtil.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "framework/ui/list/SimpleScroller.h"
#include "journeys/TableJourney.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "support/Items.h"
#include "support/Remote.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

using Game::EndGameChapter;
using Game::EndGameLevel;
using Game::GameState;
using Game::Qiyo;
using GameClient::Client;
using GameClient::ItemType;

namespace {

using TableJourney = Testing::TableJourney;

int HintCards() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::TipCard)->Amount;
}

std::shared_ptr<EndGameLevel> Level() {
    return std::dynamic_pointer_cast<EndGameLevel>(Qiyo::GameInfo->Record);
}

int Progress(int chapter) {
    return EndGameChapter::CurrentIndexOf(chapter);
}

/// Each runs twice: upright by touch, and in the TV edition by the remote's keys alone.
class EndGameJourney : public TableJourney, public testing::WithParamInterface<bool> {
protected:
    static bool OnTv() { return GetParam(); }
    void BeginHere(const QString& language = "en") {
        Begin({.options = {.tv = OnTv()}, .language = language});
    }

    /// What the list calls a chapter in English.
    static QString ChapterName(int chapter) { return QString("Chapter %1").arg(chapter); }
    static QString LevelName(int level) {
        return Text(LString::END_GAME_LEVEL_SUPER) + QString::number(level);
    }

    /// A finger brings the chapter into view first, as a swipe would; the remote's arrows move the list.
    static void ChooseChapter(int chapter) {
        if (!OnTv()) {
            Get<SimpleScroller>("chaptersUpright")->ScrollTo(chapter - 1);
            Advance(0.3);
        }
        Choose(ChapterName(chapter));
    }
    static void OpenChapter(int chapter) {
        Choose("endGame");
        WaitFor("EndGameChapterBoard");
        ChooseChapter(chapter);
        WaitFor("mapView");
    }
    static void OpenLevel(int level) {
        if (OnTv())
            Choose(LevelName(level));
        else
            Click(PointOf(level));
        WaitFor("GameBoard");
        WaitForTurn();
    }

    /// Plays red's moves of the stored line, each where the computer's answer has left the board.
    static void PlayTheLine() {
        const std::vector<int> line = *Level()->MoveList;
        for (size_t i = 0; i < line.size() && Chess().State == GameState::Playing; i += 2)
            PlayMoveHere(line[i]);
    }
    static void ExpectWon(int reward) {
        EXPECT_EQ(Chess().Result, Game::GameResult::Mate);
        EXPECT_EQ(Chess().WinSide, 0);
        WaitFor("LocalGameOverDialog");
        Advance(1);
        EXPECT_TRUE(Sees("localWin"));
        EXPECT_TRUE(Sees("+" + QString::number(reward)));
    }
    /// Leaves the table for the map.
    static void LeaveTable() {
        if (Sees("LocalGameOverDialog"))
            Choose("close");
        Choose("back");
        Choose("confirm");
        WaitFor("mapView");
    }
    /// The button of the level's point on the map, which carries its name.
    static QQuickItem* PointOf(int level) {
        QQuickItem* item = Get(LevelName(level));
        while (item && !dynamic_cast<Toolkit::Button*>(item))
            item = item->parentItem();
        return item;
    }
    /// Whether the level's point on the map takes a tap.
    static bool Playable(int level) { return PointOf(level) && PointOf(level)->isEnabled(); }
};

INSTANTIATE_TEST_SUITE_P(, EndGameJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByRemote" : "ByTouch"; });

TEST_P(EndGameJourney, SolvesALevelByHandAndTheNextByHintsAndFindsThemKeptAfterARestart) {
    BeginHere();
    const int coins = Coins();
    Snapshot("endgame", "main-menu");
    OpenChapter(1);
    Snapshot("endgame", "chapters-map");
    EXPECT_TRUE(Playable(1));
    EXPECT_FALSE(Playable(2));
    // A level still ahead is not played, but a tap on it says why.
    if (OnTv())
        Choose(LevelName(2));
    else
        ClickAt(Testing::SceneRect(PointOf(2)).center().toPoint());
    Advance(0.3);
    EXPECT_TRUE(Sees(Text(LString::END_GAME_LEVEL_LOCKED)));
    EXPECT_FALSE(Sees("GameBoard"));
    Snapshot("endgame", "locked-level");
    Advance(3);

    OpenLevel(1);
    EXPECT_EQ(Get<Toolkit::Label>("levelName")->Text(), LevelName(1));
    Snapshot("endgame", "puzzle");
    PlayTheLine();
    ExpectWon(100);
    Snapshot("endgame", "solved");
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Progress(1), 2);

    // The next level by hints alone: each plays the line's move and costs a card.
    Choose("nextLevel");
    Advance(1);
    EXPECT_EQ(Level()->Index, 2);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(Get<Toolkit::Label>("levelName")->Text(), LevelName(2));
    const int cards = HintCards();
    int hints = 0;
    for (; hints < 10 && Chess().State == GameState::Playing; ++hints) {
        Choose("hint");
        WaitForTurn();
    }
    ExpectWon(100);
    EXPECT_EQ(HintCards(), cards - hints);
    EXPECT_EQ(Progress(1), 3);

    // The board, looked at after the result, has its own way on.
    Choose("close");
    EXPECT_FALSE(Sees("LocalGameOverDialog"));
    Choose("nextLevelOnTable");
    Advance(1);
    EXPECT_EQ(Level()->Index, 3);
    EXPECT_FALSE(Sees("nextLevelOnTable"));

    // Back on the map the third level is the one to play, and so it is after a restart.
    LeaveTable();
    EXPECT_TRUE(Playable(3));
    EXPECT_FALSE(Playable(4));
    BeginHere();
    EXPECT_EQ(Progress(1), 3);
    EXPECT_EQ(Coins(), coins + 200);
    OpenChapter(1);
    EXPECT_TRUE(Playable(3));
    EXPECT_FALSE(Playable(4));
    Snapshot("endgame", "map-after-restart");

    // A level solved before pays nothing the second time.
    OpenLevel(1);
    PlayTheLine();
    ExpectWon(0);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(Progress(1), 3);
}

TEST_P(EndGameJourney, LeavesTheLineMeetsTheComputersDefenceLosesAndTriesAgain) {
    BeginHere();
    EndGameChapter::SetCurrentIndexOf(1, 46);
    const int coins = Coins();
    OpenChapter(1);
    OpenLevel(46);
    const std::vector<int> line = *Level()->MoveList;
    ASSERT_EQ(line.size(), 3u) << "a mate in two";

    // Off the line: another move than the line's, which black answers by its own search, though not by
    // a mate at once.
    const auto matesAtOnce = [](Game::QiyoPosition pos) {
        for (const int reply : pos.PlayableMoves()) {
            pos.makeMove(reply);
            const bool mate = pos.isMate();
            pos.UndoMakeMove();
            if (mate)
                return true;
        }
        return false;
    };
    int other = 0;
    for (const int mv : Chess().Pos.PlayableMoves()) {
        Game::QiyoPosition after = Chess().Pos;
        after.makeMove(mv);
        if (mv != line[0] && !after.isMate() && !matesAtOnce(after)) {
            other = mv;
            break;
        }
    }
    ASSERT_NE(other, 0);
    PlayMoveHere(other);
    ASSERT_EQ(Chess().TotalMoves(), 2);
    EXPECT_FALSE(Level()->CheckInMove(Chess().Pos));
    const int cards = HintCards();
    Choose("hint");
    EXPECT_TRUE(Sees(Text(LString::GAME_BOARD_ON_HINT_CLICK_1)));
    EXPECT_EQ(HintCards(), cards);
    Snapshot("endgame", "off-the-line");

    // A puzzle starts again at once, without a question.
    Choose("restart");
    EXPECT_FALSE(Sees("confirm"));
    Advance(1);
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_TRUE(Level()->CheckInMove(Chess().Pos));

    // Quiet moves let black's own attack through.
    for (int moves = 0; moves < 30 && Chess().State == GameState::Playing; ++moves) {
        int quiet = 0;
        for (const int mv : Chess().Pos.PlayableMoves()) {
            Game::QiyoPosition after = Chess().Pos;
            after.makeMove(mv);
            if (!after.inCheck()) {
                quiet = mv;
                break;
            }
        }
        ASSERT_NE(quiet, 0);
        PlayMoveHere(quiet);
    }
    ASSERT_EQ(Chess().State, GameState::End);
    EXPECT_EQ(Chess().WinSide, 1);
    WaitFor("LocalGameOverDialog");
    Advance(1);
    EXPECT_TRUE(Sees("localLose"));
    EXPECT_TRUE(Sees("+0"));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Progress(1), 46);
    Snapshot("endgame", "lost");

    Choose("restart");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0);
    PlayTheLine();
    ExpectWon(100);
    EXPECT_EQ(Progress(1), 47);
}

TEST_P(EndGameJourney, FinishesAChapterAndSeesTheNextOneOpen) {
    BeginHere(OnTv() ? "en" : "zh");
    EndGameChapter::SetCurrentIndexOf(1, 90);
    Choose("endGame");
    WaitFor("EndGameChapterBoard");
    Choose(OnTv() ? ChapterName(1) : "初出茅庐");
    WaitFor("mapView");
    Snapshot("endgame", "map-last-level");
    OpenLevel(90);
    PlayTheLine();
    ExpectWon(100);
    EXPECT_EQ(Progress(1), 91);
    EXPECT_EQ(Progress(2), 1);

    // After the chapter's last level the way on leads back to the chapters.
    Choose("nextLevel");
    WaitFor("EndGameChapterBoard");
    EXPECT_FALSE(Sees("GameBoard"));
    Advance(0.5);
    Snapshot("endgame", "chapter-cleared");
    Choose(OnTv() ? ChapterName(2) : "竹林试剑");
    WaitFor("mapView");
    OpenLevel(1);
    EXPECT_EQ(Level()->ChapterIndex, 2);
}

TEST_P(EndGameJourney, BuysALockedChapterOnlyWithTheCoinsForIt) {
    BeginHere();
    ASSERT_LT(Coins(), 4000);
    Choose("endGame");
    WaitFor("EndGameChapterBoard");
    ChooseChapter(3);
    EXPECT_TRUE(Sees(Text(LString::END_GAME_CHAPTER_ITEM_ON_CLICK).replace("{0}", "4000")));
    Snapshot("endgame", "buy-chapter");
    Choose("confirm");
    // Short of coins, a video may be offered; declined, nothing is bought.
    Advance(1);
    if (Sees("cancel"))
        Choose("cancel");
    Snapshot("endgame", "buy-short");
    EXPECT_EQ(Progress(3), 0);
    EXPECT_FALSE(Sees("mapView"));

    // The server is told at once, behind the wait tip.
    Client::Ins->Player->Me.Coin->ChangeAmount(3000, true);
    WaitUntil([] { return !UI::WaitTip::Ins->isVisible(); });
    const int coins = Coins();
    ChooseChapter(3);
    Choose("confirm");
    WaitFor("mapView");
    EXPECT_EQ(Coins(), coins - 4000);
    EXPECT_EQ(Progress(3), 1);
    EXPECT_TRUE(Playable(1));
    Snapshot("endgame", "bought");
    if (OnTv())
        Back();
    else
        Choose("back");
    WaitFor("EndGameChapterBoard");
    EXPECT_FALSE(Sees("mapView"));
    Snapshot("endgame", "chapter-bought");
}

TEST_F(TableJourney, TheMapIsWalkedByTheRemote) {
    Begin({.options = {.tv = true}, .language = "en"});
    EndGameChapter::SetCurrentIndexOf(1, 30);
    Choose("endGame");
    WaitFor("EndGameChapterBoard");
    Choose("Chapter 1");
    WaitFor("mapView");
    Advance(0.5);
    // The focus starts on the level to play, which the map has brought into view.
    EXPECT_TRUE(Testing::Remote::IsOn("Level 30"));
    QQuickItem* view = Get("mapView");
    const double start = view->property("contentY").toDouble();
    for (int i = 0; i < 6; ++i) {
        Press(Qt::Key_Up);
        Advance(0.3);
    }
    Advance(2);
    EXPECT_LT(view->property("contentY").toDouble(), start) << "the map glides after the focus, up the road";
    Snapshot("endgame", "map-walked");
    Testing::Remote::Choose("Level 30");
    WaitFor("GameBoard");
    EXPECT_EQ(Level()->Index, 30);
}

} // namespace
