#include "client/core/Client.h"
#include "framework/store/UResources.h"
#include "framework/text/LString.h"
#include "framework/ui/widgets/RedPoint.h"
#include "game/model/DeskInfo.h"
#include "journeys/TableJourney.h"
#include "shop/model/ShopItemData.h"
#include "shop/model/ShopModule.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SkinModule.h"
#include "support/Items.h"
#include "table/screens/GameBoard.h"
#include "toolkit/widgets/Button.h"

using Game::Qiyo;
using GameClient::Client;
using GameClient::ItemType;

namespace {

using TableJourney = Testing::TableJourney;

int UndoCards() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::BackCard)->Amount;
}

/// What the undo button's badge reads.
int Badge() {
    return Testing::WindowTest::Get<UI::RedPoint>("undoBadge")->countText->Text().toInt();
}

/// Each runs twice: upright by touch, and in the TV edition by the remote's keys alone.
class ComputerJourney : public TableJourney, public testing::WithParamInterface<bool> {
protected:
    static bool OnTv() { return GetParam(); }
    void BeginHere(const QString& language = {}) { Begin({.options = {.tv = OnTv()}, .language = language}); }
};

INSTANTIATE_TEST_SUITE_P(, ComputerJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "ByRemote" : "ByTouch"; });

TEST_P(ComputerJourney, MatesTheEasyComputerAndKeepsTheRewardAfterARestart) {
    BeginHere(OnTv() ? "en" : "zh");
    const int coins = Coins();
    SitDown("easy");
    Snapshot("table", "against-computer");
    EXPECT_EQ(Chess().MyPlayer().Side, 0);

    PlayToTheEnd(PlayMoveHere, 100);
    EXPECT_EQ(Chess().Result, Game::GameResult::Mate);
    EXPECT_EQ(Chess().WinSide, 0);
    EXPECT_TRUE(BoardMatchesPosition());
    WaitFor("LocalGameOverDialog");
    Advance(1);
    EXPECT_TRUE(Sees("localWin"));
    EXPECT_TRUE(Sees("+100"));
    // The line that explains the video is left out on TV.
    EXPECT_EQ(Sees("watchNote"), !OnTv() && Sees("video"));
    Snapshot("table", "won");
    EXPECT_EQ(Coins(), coins + 100);

    // The dialog gives the board back to look at; the back button then asks before it leaves.
    Choose("close");
    EXPECT_FALSE(Sees("LocalGameOverDialog"));
    Choose("back");
    EXPECT_TRUE(Sees(Text(LString::Exit_Confirm)));
    Snapshot("table", "exit-confirm");
    Choose("confirm");
    WaitFor("LocalSelectBoard");
    EXPECT_TRUE(Sees(QString::number(coins + 100)));
    EXPECT_FALSE(Sees(QString::number(coins)));
    Snapshot("table", "rewarded");

    BeginHere();
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_TRUE(Sees(QString::number(coins + 100)));
}

TEST_P(ComputerJourney, TheComputerMovesFirstWhenTheSettingsSaySo) {
    BeginHere(OnTv() ? "zh" : "en");
    Choose("settingsButton");
    Choose("aiFirst");
    Back();
    SitDown("easy");

    // The computer took red, whose side is now drawn at the top, and has made its first move.
    EXPECT_EQ(Chess().MyPlayer().Side, 1);
    EXPECT_EQ(Chess().TotalMoves(), 1);
    EXPECT_EQ(Chess().NowSide(), 1);
    EXPECT_TRUE(Chess().Board->Flip);
    const int redKing = 7 + 16 * 12;
    EXPECT_LT(Chess().Board->SqToPos(redKing).y(), Chess().Board->height() / 2);
    EXPECT_TRUE(BoardMatchesPosition());
    EXPECT_FALSE(Get<Toolkit::Button>("undo")->isEnabled()) << "I have not moved yet";
    Snapshot("table", "computer-first");

    PlayMoveHere(BestMove(2));
    EXPECT_EQ(Chess().TotalMoves(), 3);
    EXPECT_EQ(Chess().NowSide(), 1);
    EXPECT_TRUE(BoardMatchesPosition());
}

/// The board, whole inside the window, and every visible control outside it but its own pieces and dots.
void ExpectBoardClear(const QString& name) {
    const Game::QiyoBoard* board = Qiyo::Ins->Board;
    const QRectF window({}, board->window()->size());
    const QRectF area = Testing::SceneRect(board);
    EXPECT_TRUE(window.contains(area)) << name.toStdString() << ": the board lies outside the window";
    for (QQuickItem* item : Testing::VisibleItems(board->window()->contentItem())) {
        if (!Testing::IsControl(item) || board->isAncestorOf(item))
            continue;
        EXPECT_FALSE(Testing::SceneRect(item).intersects(area))
            << name.toStdString() << ": " << Testing::Describe(item).toStdString() << " lies on the board";
    }
    // The trays' slots and the pieces taken are drawn beside the board, not on it.
    for (QQuickItem* tray : {Qiyo::Ins->Capture1, Qiyo::Ins->Capture2}) {
        for (QQuickItem* item : Testing::VisibleItems(tray)) {
            const QRectF place = Testing::SceneRect(item);
            EXPECT_TRUE(window.contains(place) && !place.intersects(area))
                << name.toStdString() << ": " << Testing::Describe(item).toStdString()
                << " of a tray is misplaced";
        }
    }
}

TEST_F(TableJourney, TheBoardIsWholeAndClearAtEverySize) {
    for (const QString language : {"zh", "en", "vi"}) {
        for (const QString opponent : {"easy", "twoPlayers", "desk"}) {
            Begin({.language = language});
            if (opponent == "desk") {
                // A game under way at a desk of the server, whose clocks share the plates with the names.
                const Game::OnlineGameMode mode = Game::OnlineGameMode::Normal5;
                const Game::DeskInfo desk(
                    Ask("Desk.Join", JObject{{"mode", int(mode)}, {"coin", 200}}).OptObject());
                UI::GameBoard::Show(Game::GameInfo::OnlinePvp(mode), desk, desk.moveList);
                WaitUntil([] { return UI::GameBoard::Ins && UI::GameBoard::Ins->playerInfoItemTop->Robot; });
                Choose("ready");
                WaitUntil([] { return Chess().State == Game::GameState::Playing; });
            } else {
                Choose("localGame");
                Choose(opponent);
            }
            WaitFor("qiyo");
            WaitForTurn();
            for (const QSize size : Testing::Shapes) {
                const QString name = QString("table-sizes/%1-%2x%3-%4")
                                         .arg(language)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(opponent);
                Resize(size);
                Picture(name);
                ExpectBoardClear(name);
            }
            // The next launch would find the game still under way.
            if (opponent == "desk") {
                Ask("Game.GiveUp");
                WaitUntil([] { return Chess().State == Game::GameState::End; });
            }
        }
    }
}

} // namespace

namespace {

TEST_F(TableJourney, TheOtherSkinsChangeTheBoardAndThePieces) {
    using GameClient::SkinType;
    Begin({.language = "en"});
    GameClient::Client& client = *GameClient::Client::Ins;
    client.Skin->ChangeSkin(SkinType::Chessboard, client.Item->FindItemById(202));
    client.Skin->ChangeSkin(SkinType::Piece, client.Item->FindItemById(302));
    Choose("localGame");
    Choose("hard");
    WaitFor("GameBoard");
    Snapshot("table", "skins-202-302");

    EXPECT_TRUE(Sees("Chessboard202"));
    const Atlas pictures = Tessel::Update::UResources::Load<Atlas>("Piece302").value();
    const Game::QiyoPiece* king = Get<Game::QiyoPiece>("piece199");
    EXPECT_EQ(king->Image->GetSprite(), pictures.GetSprite("rk"));
}

/// Five undo cards come with a new account; the sixth take-back is bought.
TEST_F(TableJourney, UndoCardsAreSpentAndTheNextIsBoughtWithCoins) {
    Begin({.language = "en"});
    const int coins = Coins();
    const int cards = UndoCards();
    ASSERT_GT(cards, 0);
    SitDown("easy");
    auto* undo = Get<Toolkit::Button>("undo");
    EXPECT_FALSE(undo->isEnabled()) << "nothing to take back yet";

    for (int used = 1; used <= cards; ++used) {
        PlayMove(BestMove(2));
        EXPECT_TRUE(undo->isEnabled());
        Choose("undo");
        // My move and the reply go back once the server has counted the card.
        WaitUntil([] { return Chess().TotalMoves() == 0; });
        WaitForTurn();
        EXPECT_EQ(UndoCards(), cards - used);
        EXPECT_EQ(Badge(), cards - used);
        EXPECT_TRUE(BoardMatchesPosition());
    }
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(Coins(), coins);

    const GameClient::ShopItemData& offer = *Client::Ins->Shop->GetPropByType(ItemType::BackCard);
    const int price = offer.CurrencyAmount;
    const int bought = offer.ItemAmount;
    PlayMove(BestMove(2));
    PlayMove(BestMove(2));
    Choose("undo");
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::UNDO_BTN_ON_CLICK_1, price)));
    Snapshot("table", "buy-undo");
    Choose("confirm");
    // Exactly one of my moves goes back, with the reply.
    WaitUntil([] { return Chess().TotalMoves() == 2; });
    WaitForTurn();
    Advance(1);
    EXPECT_EQ(Chess().TotalMoves(), 2);
    EXPECT_EQ(Coins(), coins - price);
    EXPECT_EQ(UndoCards(), bought - 1);
    EXPECT_EQ(Badge(), bought - 1);
    EXPECT_TRUE(BoardMatchesPosition());

    Choose("back");
    Choose("confirm");
    WaitFor("LocalSelectBoard");
    EXPECT_TRUE(Sees(QString::number(coins - price)));

    // What the server kept is what the next launch shows.
    Begin();
    EXPECT_EQ(Coins(), coins - price);
    EXPECT_EQ(UndoCards(), bought - 1);
}

} // namespace
