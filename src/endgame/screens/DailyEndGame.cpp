/*
 * Fills the daily panel from the module's endGameInfo and starts a try from it. RefreshInfo
 * fetches the current object and draws the position, and RefreshText rewrites the labels from the
 * object already held. EnterGame asks the server for a start and opens the table only on a yes; a
 * player out of tries is sent to OfferTries instead.
 */
#include "endgame/screens/DailyEndGame.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "endgame/model/EndGameModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Time.h"

#include <cmath>

namespace GameClient {

using UI::CommonDialog;
using UI::CommonTip;

static const Toolkit::QmlType<DailyEndGame> qmlType("DailyEndGame");

namespace {

// The price of the whole pack, used both in the question and in the check of the purse.
constexpr int TicketCost = Defines::EndGameTicketPrice * Defines::EndGameBuyTimes;

bool IsVip() {
    return Client::Ins->VIP->IsVip();
}

} // namespace

// With nobody joined the divisor becomes 1, so 0 of 0 gives 0. Halves: 1 of 8 is 12.5 and gives
// 12, 3 of 8 is 37.5 and gives 38.
int DailyEndGame::PassPercent(int passed, int joined) {
    return int(std::nearbyint(passed * 100.0 / std::max(joined, 1)));
}

void DailyEndGame::SetData() {
    Game::Qiyo::GameInfo = Game::GameInfo::EndGameSnapshot();
    RefreshInfo();
}

void DailyEndGame::RefreshInfo() {
    endGameInfo = Client::Ins->EndGame->endGameInfo;
    // Without a position from the server `fen` keeps its earlier value, so the preview still has
    // something to draw.
    if (endGameInfo && !endGameInfo->Chessboard.isEmpty())
        fen = endGameInfo->Chessboard;
    preview->FromFEN(fen);
    if (endGameInfo)
        RefreshText();
}

void DailyEndGame::RefreshText() {
    if (!endGameInfo)
        return;
    const QString battleTimes = LocalizedUtil::t(LString::BattleTimes);
    // A VIP is not held to the daily limit, so the label then carries no figures. Others see the
    // tries left before the total, as in 2/3.
    challengeTimes->SetText(IsVip() ? battleTimes + LocalizedUtil::t(LString::UI_DAILYENDGAME_REFRESH)
                                    : "(" +
                                          Toolkit::Format(battleTimes + ":{0}/{1}", endGameInfo->TriesLeft(),
                                                          endGameInfo->DailyTotal) +
                                          ")");
    // The day comes from the device's local clock, not from the endgame's data.
    const QDate today = Toolkit::Time::LocalNow().date();
    date->SetText(Toolkit::Format("{0}/{1}/{2}", today.year(), today.month(), today.day()));
    detail1->SetText(LocalizedUtil::t(LString::DailyEndGame_Pass, endGameInfo->JoinCount,
                                      PassPercent(endGameInfo->PassCount, endGameInfo->JoinCount)));
    // A player without a location counts in the whole country.
    const QString location = endGameInfo->Location.isEmpty()
                                 ? LocalizedUtil::t(LString::DAILYENDGAMEOVERDIALOG_SETINFO_1)
                                 : endGameInfo->Location;
    detail2->SetText(LocalizedUtil::t(LString::DailyEndGame_Pass_Location, location, endGameInfo->LocalPass));
}

void DailyEndGame::EnterGame() {
    if (!endGameInfo) {
        CommonTip::Show(LocalizedUtil::t(LString::DailyEndGame_NotFound));
        return;
    }
    // With a total of 3, a player who has used 2 goes on and one who has used 3 gets the offer.
    if (endGameInfo->DailyTimes >= endGameInfo->DailyTotal && !IsVip()) {
        OfferTries();
        return;
    }
    // The reply works on this captured object, so the count and the move list belong to the puzzle
    // that was started even if RefreshInfo has swapped endGameInfo meanwhile.
    const std::shared_ptr<EndGameInfo> info = endGameInfo;
    info->StartEndGame(
        {this, [this, info](bool started) {
             RefreshText();
             if (!started)
                 return;
             // Counted here so that the limit above holds at the next press without a new query. A
             // refused start costs no try.
             ++info->DailyTimes;
             auto record = std::make_shared<Game::QiyoRecord>(fen, info->MoveList, Game::GameResult::Mate, 0);
             UI::GameBoard::Show(Game::GameInfo::DailyEndGame(record, false), std::nullopt, std::nullopt);
         }});
}

// Buying starts no game: the player presses again.
void DailyEndGame::OfferTries() {
    CommonTip::Show(LocalizedUtil::t(LString::DailyEndGame_BattleTime_NotEnough));
    CommonDialog::Show(
        LocalizedUtil::t(LString::Times_NotEnough),
        LocalizedUtil::t(LString::EndGame_Buy_BattleTimes, TicketCost, Defines::EndGameBuyTimes),
        LocalizedUtil::t(LString::COMMON_DIALOG), LocalizedUtil::t(LString::MOD_NETWORK_START_2),
        {this,
         [this] {
             // The purse is read when the player answers, not when the dialog opens, since the
             // amount may have changed by then. A missing coin item counts as too few.
             const ItemInfo* coins = Client::Ins->Player->Me.Coin;
             if (!coins || coins->Amount < TicketCost) {
                 CommonTip::Show(LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
                 return;
             }
             endGameInfo->BuyTimes({this, [this](bool) { RefreshText(); }});
         }},
        {}, true);
}

} // namespace GameClient
