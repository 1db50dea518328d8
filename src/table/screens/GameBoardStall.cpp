// The table at a stall's desk: its title, its dialogs of stake and rule, and the way out of it.

#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "game/screens/Qiyo.h"
#include "online/model/StallModule.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdService.h"
#include "stall/screens/StallStakeDialog.h"
#include "stall/screens/StallTipsDialog.h"
#include "table/screens/GameBoard.h"
#include "table/screens/OnlineGamePanel.h"
#include "table/screens/PlayerInfoItem.h"
#include "table/screens/RequestPraiseDialog.h"

namespace UI {

using namespace GameClient;
using Game::GameState;

void GameBoard::SetUpStallDesk() {
    const StallModule& stalls = *Client::Ins->stall;
    const std::shared_ptr<StallDeskInfo> desk = gameInfo->StallDeskInfo;
    // A stall or desk that is not known shows as 0 in the title.
    const int stallID = stalls.Info ? stalls.Info->id : 0;
    modeTitle->SetText(LocalizedUtil::t(LString::STALL_TABLE_TITLE, stallID, desk ? desk->id : 0));
    // The stall's own record of the desk counts the watchers; without it the desk's game does.
    const std::shared_ptr<StallDeskInfo> known = desk ? stalls.deskDic.Find(desk->id) : nullptr;
    const int watchers = known && known->DeskInfo ? known->DeskInfo->watcher : deskInfo->watcher;
    ShowWatchers(QString::number(watchers));
    SetUpDesk(*deskInfo);
    // A stall desk is readied by its rules dialog, not by the panel of the coin desks.
    onlinePanel->setVisible(false);
    // A desk whose game is already under way gets no dialogs, for instance when the table is set
    // up in the middle of play.
    if (deskInfo->state != GameState::Playing)
        OpenStallDialogs();
}

// Offers the desk's master the dialog of stakes and everyone else the tips. It is called when the
// desk is set up and again after a finished game, so it checks gameInfo and the desk itself.
void GameBoard::OpenStallDialogs() {
    const std::shared_ptr<StallDeskInfo> desk = gameInfo ? gameInfo->StallDeskInfo : nullptr;
    if (!desk)
        return;
    onlinePanel->setVisible(false);
    // While the own seat is not known, the viewer counts as no master and gets the tips.
    const bool master = deskInfo && deskInfo->myPlayer && deskInfo->myPlayer->ID == desk->master;
    if (master)
        StallStakeDialog::show(desk);
    else
        StallTipsDialog::show(desk);
}

void GameBoard::OnStallTipClick() {
    if (gameInfo && gameInfo->StallDeskInfo)
        StallTipsDialog::show(gameInfo->StallDeskInfo);
}

void GameBoard::MarkOwnReady(bool ready) {
    playerInfoItemBottom->SetReady(ready);
    // Being ready stops the timer. Taking readiness back leaves the timer as it is, so a caller
    // who wants it running must start it.
    if (ready)
        playerInfoItemBottom->SetReadyTimer(false);
}

void GameBoard::OnBackStall() {
    // Outside a running game nothing is given up, so the desk is left without a question.
    if (chess->State != GameState::Playing) {
        LeaveStallDesk(false);
        return;
    }
    // Agreeing leaves as a game broken off; declining only clears isShowDialog.
    CommonDialog::Confirm(LocalizedUtil::t(LString::GiveUp_Confirm), {this, [this] { LeaveStallDesk(true); }},
                          {this, [this] { isShowDialog = false; }}, true);
}

// Asks the server to leave and closes the table only when it agrees. midGame is fixed by the
// caller before the request, so the answer's handling does not depend on the game's state at that
// later time.
void GameBoard::LeaveStallDesk(bool midGame) {
    const StallModule& stalls = *Client::Ins->stall;
    const JObject param{{"id", stalls.Info ? stalls.Info->id : 0},
                        {"deskID", gameInfo->StallDeskInfo ? gameInfo->StallDeskInfo->id : 0}};
    Client::Ins->Network->Req("Stall.leaveStallDesk", param,
                              {this, [this, midGame](const RPCResp& resp) {
                                   // Cleared before the answer is checked, so that a refused
                                   // request does not leave the flag set while the player stays at
                                   // the desk.
                                   isShowDialog = false;
                                   if (!resp.Success())
                                       return;
                                   if (midGame)
                                       StatEvent::联机对战_中途离开.Trigger({{"模式", "StallGame"}});
                                   // The table goes first; what follows then appears over the
                                   // screen beneath it. A broken-off game is followed by an
                                   // advertisement, any other exit by the praise dialog.
                                   ModMenu::Ins->Back(true);
                                   if (midGame)
                                       Services::Ad->ShowInter("QuitFromBoard");
                                   else
                                       RequestPraiseDialog::Show();
                               }});
}

} // namespace UI
