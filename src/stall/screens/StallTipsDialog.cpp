/*
 * Shows the agreed times and stake of a desk and lets the player declare himself ready. SetData is
 * the single place that draws: it runs at opening, after the rule is edited and after the answer
 * to the ready request. It takes readiness from the table and the desk, not from the click.
 */
#include "stall/screens/StallTipsDialog.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "game/screens/Qiyo.h"
#include "online/model/StallModule.h"
#include "stall/model/StallTime.h"
#include "table/screens/GameBoard.h"
#include "table/screens/PlayerInfoItem.h"

namespace UI {

using namespace GameClient;
using Game::GameState;

static const Toolkit::QmlType<StallTipsDialog> qmlType("StallTipsDialog");

void StallTipsDialog::show(std::shared_ptr<StallDeskInfo> info) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallTipsDialog"}, Lumo::Args<StallTipsDialog>(std::move(info)));
}

void StallTipsDialog::OnUIShowArgs(std::shared_ptr<StallDeskInfo> info) {
    // The game's start ends the talk of terms; this dialog's own group closes, whatever is above it.
    Game::Qiyo::EvtStart.Register({this, [this] { Close(); }});
    Toolkit::SetActive(changeTimeObj, false);
    _info = std::move(info);
    isReady = false;
    SetData();
    StallModule::EventEditStallDeskRule.Register({this, [this] { SetData(); }});
}

void StallTipsDialog::SetData() {
    if (!_info)
        return;
    // There may be no table board, so each use of it is guarded and the desk's own state is asked
    // as well.
    const GameBoard* table = GameBoard::Ins;
    const bool plateReady = table && table->playerInfoItemBottom->Ready();
    const bool playing = (_info->DeskInfo && _info->DeskInfo->state == GameState::Playing) ||
                         (table && table->deskInfo && table->deskInfo->state == GameState::Playing);
    // A running game counts as ready too, so the button cannot ask for a start twice.
    isReady = plateReady || playing;
    ShowReady();
    const Game::TimeOption& rule = _info->TimeOption;
    vsTimeText->SetText(LocalizedUtil::t(LString::STALL_TIPS_TOTAL, StallTimeSpan(rule.TotalTime)));
    stepTimeText->SetText(LocalizedUtil::t(LString::STALL_TIPS_STEP, StallTimeSpan(rule.StepTime)));
    countDownTimeText->SetText(
        LocalizedUtil::t(LString::STALL_TIPS_COUNTDOWN, StallTimeSpan(rule.CountDown)));
    // A stake of 0 means none: the coin line is hidden and the guess text switches to its off
    // form. A stake of 500 shows both.
    const bool stake = _info->coin != 0;
    coinText->setVisible(stake);
    if (stake)
        coinText->SetText(LocalizedUtil::t(LString::STALL_TIPS_STAKE, _info->coin));
    isGuessText->SetText(
        LocalizedUtil::t(stake ? LString::STALL_TIPS_GUESS_ON : LString::STALL_TIPS_GUESS_OFF));
}

void StallTipsDialog::ShowReady() {
    VelaGrey::SetBtnDisableGrey(sprBtn, !isReady);
}

void StallTipsDialog::OnReadyClick() {
    // The test of isReady stops a click that comes although the button has been switched off.
    if (isReady || !_info)
        return;
    // The plate shows what the server took, and the button follows the plate.
    _info->StartStallDesk({this, [this](bool) { SetData(); }});
}

} // namespace UI
