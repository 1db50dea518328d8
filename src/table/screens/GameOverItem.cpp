/*
 * Writes the line that tells how the game ended, each time the item is enabled. It reads the
 * result, the winner and the side to move from the current Qiyo, so the game must be settled
 * before the item is shown. A mate is worded from the own player's view, while a timeout, a
 * resignation and a departure name the losing side through GetSideName.
 */
#include "table/screens/GameOverItem.h"

#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "game/screens/Qiyo.h"

#include <stdexcept>

namespace UI {

using Game::GameResult;
using Game::Qiyo;

static const Toolkit::QmlType<GameOverItem> qmlType("GameOverItem");

QString GameOverItem::GetSideName(int side) {
    if (side == 0)
        return LocalizedUtil::t(LString::GAME_OVER_ITEM_GET_SIDE_NAME);
    if (side == 1)
        return LocalizedUtil::t(LString::GAME_OVER_ITEM_GET_SIDE_NAME_1);
    throw std::invalid_argument(
        (LocalizedUtil::t(LString::GAME_OVER_ITEM_GET_SIDE_NAME_2) + QString::number(side)).toStdString());
}

void GameOverItem::OnEnable() {
    if (!Qiyo::Ins)
        return;
    const Qiyo& chess = *Qiyo::Ins;
    // The winner is compared by address with the own player, so a game without a winner counts as
    // not won.
    const bool won = chess.Winner() == &chess.MyPlayer();
    // The loser is the winner's opponent; with no winner, the side to move.
    const int loser = chess.Winner() ? 1 - chess.WinSide : chess.NowSide();
    // For example, WinSide 1 makes the loser 1 - 1 = 0, and GetSideName(0) gives the name shown.
    switch (chess.Result) {
    case GameResult::Mate:
        descLabel->SetText(
            LocalizedUtil::t(won ? LString::GAME_OVER_ITEM_ON_ENABLE : LString::GAME_OVER_ITEM_ON_ENABLE_1));
        break;
    case GameResult::Draw:
        descLabel->SetText(LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_5));
        break;
    case GameResult::Timeout:
        descLabel->SetText(LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_2, GetSideName(loser)));
        break;
    case GameResult::GiveUp:
        descLabel->SetText(LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_4, GetSideName(loser)));
        break;
    case GameResult::Leave:
        descLabel->SetText(LocalizedUtil::t(LString::GAME_OVER_ITEM_ON_ENABLE_3, GetSideName(loser)));
        break;
    default:
        // Other results clear the line, so that no text of an earlier game stays.
        descLabel->SetText({});
        break;
    }
}

} // namespace UI
