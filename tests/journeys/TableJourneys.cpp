#include "client/core/Client.h"
#include "framework/store/UResources.h"
#include "journeys/TableJourney.h"
#include "social/model/ItemModule.h"
#include "social/model/SkinModule.h"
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
