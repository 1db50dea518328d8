// The daily endgame at the table: its figures, its limited tries and its result.

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/DailyEndGameOverDialog.h"
#include "endgame/screens/EndGameRankDialog.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "shop/model/AdService.h"
#include "shop/model/VipModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/GameBoard.h"

#include <cmath>

namespace UI {

using namespace GameClient;
using Game::GameMode;

namespace {

// Runs the daily endgame from filling in its figures to reporting the outcome and starting another
// try. SetUpDaily takes the endGameInfo that the later steps read and change. A new try goes from
// RestartDaily through TryDaily, which a VIP skips, to StartDaily, which asks for it; once it is
// granted, the callback built in RestartDaily counts it and restarts the board behind a fade.
// OnDailyEnd reports the outcome first and opens the result dialog when the answer is there.
constexpr int TicketCost = Defines::EndGameTicketPrice * Defines::EndGameBuyTimes;

} // namespace

void GameBoard::SetUpDaily() {
    SetActive(undoBtn, false);
    playerInfoItemBottom->SetPlayer(std::nullopt);
    // Must be set before RefreshDailyInfo, which fills the two info labels from it and leaves them
    // as they are while it is null.
    endGameInfo = Client::Ins->EndGame->endGameInfo;
    RefreshDailyInfo();
}

void GameBoard::RefreshDailyInfo() {
    ResetTimer();
    pass = 0;
    RefreshStepAndTimer();
    // The clock is already back at zero here, so it is reset even when there is no endgame to
    // show. Both labels are optional properties and may be null.
    if (!endGameInfo || !info1 || !info2)
        return;
    // The divisor is at least 1, so a puzzle that nobody has joined gives 0 instead of a division
    // by zero. With 1 pass in 3 joins the rate is 33.33 and is shown as 33.
    const double rate = endGameInfo->PassCount * 100.0 / std::max(endGameInfo->JoinCount, 1);
    info1->SetText(LocalizedUtil::t(LString::GameBroad_RefreshDailyInfo_Info_1, endGameInfo->JoinCount,
                                    int(std::nearbyint(rate))));
    // FastTime is in 100-ns ticks: dividing by 10,000 gives milliseconds and by 1000 seconds, so
    // 125,000,000 ticks are shown as 12.50.
    info2->SetText(LocalizedUtil::t(LString::GameBroad_RefreshDailyInfo_Info_2, endGameInfo->NickName,
                                    QString::number(double(endGameInfo->FastTime) / 10'000 / 1000, 'f', 2)));
}

// The puzzle fails only when black, the computer, wins; a draw is reported as solved, with the reward of
// a game that was not won.
void GameBoard::OnDailyEnd() {
    const Game::Qiyo& game = *chess;
    const int winSide = game.WinSide;
    const bool solved = winSide != 1;
    // Entry 0 is the reward for a win of side 0; every other outcome, a draw included, takes entry
    // 1.
    const int reward = Defines::BattleReward.at(GameMode::DailyEndGame)[winSide == 0 ? 0 : 1];
    // Copied now because the dialog opens only when the answer arrives, while RefreshDailyInfo
    // sets pass back to 0.
    const qint64 elapsed = pass;
    ModMenu::Ins->BackTo(Group);

    const auto open = [reward, winSide, elapsed](const DailyEndGameOverDialog::ResultInfo& result) {
        EndGameModule& module = *Client::Ins->EndGame;
        const int before = module.ShowAdTimes();
        module.SetShowAdTimes(before + 1);
        // Uses the count from before this game: with 1 or 4 an ad is shown, with 0, 2 or 3 none,
        // so it comes at one end in three.
        if (before % 3 == 1)
            Services::Ad->ShowInter("OnlineGameOver");
        DailyEndGameOverDialog::Show(reward, GameMode::DailyEndGame, winSide, double(elapsed) / 10'000,
                                     result);
    };
    // With no endgame there is nothing to report, but the player still gets the dialog, with an
    // empty result.
    if (!endGameInfo) {
        open({});
        return;
    }
    if (solved) {
        // The dialog depends on whether result details came with the answer, not on the success
        // flag; without details it opens with an empty result.
        endGameInfo->Success(elapsed, {this, [open](bool, std::optional<EndGameSuccessResultInfo> info) {
                                           open(info ? DailyEndGameOverDialog::ResultInfo(*info)
                                                     : DailyEndGameOverDialog::ResultInfo());
                                       }});
    } else {
        endGameInfo->Fail(Client::Ins->Player->Local(),
                          {this, [open](bool, std::optional<EndGameFailResultInfo> info) {
                               open(info ? DailyEndGameOverDialog::ResultInfo(*info)
                                         : DailyEndGameOverDialog::ResultInfo());
                           }});
    }
}

void GameBoard::OnRestartClick() {
    RestartDaily(true);
}

void GameBoard::OnRankBtnClick() {
    EndGameRankDialog::Show();
}

void GameBoard::RestartDaily(bool fromResult) {
    // Runs only after the try has been granted. Until then the count of used tries and the board
    // stay as they are, so a refused try costs none.
    const Toolkit::Callback<> granted{this, [this, fromResult] {
                                          if (fromResult)
                                              ModMenu::Ins->BackTo(Group);
                                          if (endGameInfo)
                                              ++endGameInfo->DailyTimes;
                                          RestartDailyBoard();
                                      }};
    // A VIP goes straight to StartDaily, past the limit and the purchase in TryDaily. Only a
    // restart from the table asks for confirmation; from the result dialog the request goes out at
    // once.
    if (Client::Ins->VIP->IsVip()) {
        if (fromResult)
            StartDaily(granted);
        else
            CommonDialog::Confirm(LocalizedUtil::t(LString::UI_GAMEBOARD_ONRESETCLICK),
                                  {this, [this, granted] { StartDaily(granted); }}, {}, true);
        return;
    }
    CommonDialog::Confirm(LocalizedUtil::t(LString::Tip_SpendChallengeStartAgain),
                          {this, [this, granted] { TryDaily(granted); }}, {}, true);
}

// With no tries left the player may buy more; whatever the purchase answers, the server then decides
// whether there is a try.
void GameBoard::TryDaily(Toolkit::Callback<> onStart) {
    if (!endGameInfo)
        return;
    // DailyTimes counts the tries used: with a DailyTotal of 3, a count of 2 still starts a game
    // and a count of 3 leads to the purchase.
    if (endGameInfo->DailyTimes < endGameInfo->DailyTotal) {
        StartDaily(onStart);
        return;
    }
    CommonTip::Show(LocalizedUtil::t(LString::DailyEndGame_BattleTime_NotEnough));
    CommonDialog::Show(
        LocalizedUtil::t(LString::Times_NotEnough),
        LocalizedUtil::t(LString::EndGame_Buy_BattleTimes, TicketCost, Defines::EndGameBuyTimes),
        LocalizedUtil::t(LString::COMMON_DIALOG), LocalizedUtil::t(LString::MOD_NETWORK_START_2),
        {this,
         [this, onStart] {
             const ItemInfo* coins = Client::Ins->Player->Me.Coin;
             // TicketCost is the price of the whole pack, the single price times the number of
             // tries in it. The balance is read when the player confirms, not when the dialog
             // opens, and holding exactly the cost is enough.
             if (!coins || coins->Amount < TicketCost) {
                 CommonTip::Show(LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK));
                 return;
             }
             endGameInfo->BuyTimes({this, [this, onStart](bool) { StartDaily(onStart); }});
         }},
        {}, true);
}

void GameBoard::StartDaily(Toolkit::Callback<> onStart) {
    if (!endGameInfo)
        return;
    // On a refusal onStart is not run, so the finished or running board stays as it was.
    endGameInfo->StartEndGame({this, [onStart](bool started) {
                                   if (started)
                                       onStart();
                               }});
}

void GameBoard::RestartDailyBoard() {
    // The restart happens inside the fade's callback, not at the call. RefreshDailyInfo comes last
    // and starts the new try's elapsed time from 0.
    Black::FadeOutIn(0.6, {this, [this] {
                               eventState->restart();
                               chess->Restart();
                               RefreshDailyInfo();
                           }});
}

} // namespace UI
