#include "client/core/Client.h"
#include "framework/store/UResources.h"
#include "journeys/TableJourney.h"
#include "social/model/ItemModule.h"
#include "social/model/SkinModule.h"
#include "support/Items.h"
#include "table/screens/GameBoard.h"

using Game::Qiyo;
using Game::QiyoUtil::MOVE;

namespace {

using TableJourney = Testing::TableJourney;

TEST_F(TableJourney, TwoPlayersCaptureAndTakeBack) {
    Begin({.language = "zh"});
    Choose("localGame");
    Snapshot("table", "local-select");
    Choose("twoPlayers");
    WaitFor("GameBoard");
    Snapshot("table", "start");

    PlayMove(MOVE(164, 52));
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 1);
    Snapshot("table", "capture");
    PlayMove(MOVE(51, 52));
    EXPECT_EQ(Chess().Players[1]->TrayCount(5), 1);
    EXPECT_TRUE(BoardMatchesPosition());

    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 1);
    Choose("undo");
    WaitForTurn();
    EXPECT_EQ(Chess().TotalMoves(), 0);
    EXPECT_EQ(Chess().Players[0]->TrayCount(3), 0);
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
    const QSize sizes[] = {{360, 640}, {1080, 2400}, {768, 1024}, {800, 800}, {1280, 720}, {1920, 1080}};
    for (const QString opponent : {"easy", "twoPlayers"}) {
        Begin({.language = "zh"});
        Choose("localGame");
        Choose(opponent);
        WaitFor("qiyo");
        WaitForTurn();
        for (const QSize size : sizes) {
            const QString name =
                QString("table-sizes/%1x%2-%3").arg(size.width()).arg(size.height()).arg(opponent);
            Resize(size);
            Picture(name);
            ExpectBoardClear(name);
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

} // namespace
