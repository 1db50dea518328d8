#include "rewards/screens/LuckTurnPage.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/Services.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/screens/GetItemDialog.h"
#include "social/model/PlayerModule.h"
#include "toolkit/QmlType.h"
#include "toolkit/Sequence.h"

#include <cmath>

namespace UI {

using GameClient::Client;
using GameClient::Defines::LuckyTurn_Daily_TurnTimes;
using GameClient::Defines::TVModeLuckyTurnCostCoin;
using Toolkit::SetActive;

static const Toolkit::QmlType<LuckTurnPage> qmlType("LuckTurnPageBase");

namespace {

GameClient::LuckyTurnModule& Wheel() {
    return *Client::Ins->LuckyTurn;
}

} // namespace

void LuckTurnPage::OnEnable() {
    SetData(true);
    const std::vector<GameClient::LuckyTurnItemInfo>& infos = Wheel().Infos;
    for (int i = 0; i < Items.size(); ++i) {
        SetActive(Items[i], i < int(infos.size()));
        if (i < int(infos.size()))
            Items[i]->Init(infos[i]);
    }
}

// Whatever was under way is dropped with the page, so that it comes back still. A slot drawn meanwhile
// stays the server's, which gives it again at the next spin without charging again.
void LuckTurnPage::OnDisable() {
    _spin.End();
    state = TurnState::Stop;
}

void LuckTurnPage::RefreshUI() {
    BaseActivityPage::RefreshUI();
    if (state == TurnState::Stop)
        SetData(true);
}

void LuckTurnPage::SetData(bool IsLight) {
    const GameClient::LuckyTurnModule& wheel = Wheel();
    const int remain = wheel.RemainTurnTimes();
    labTime->SetText(LocalizedUtil::t(LString::UI_LUCKYTURN_SETDATA, remain, LuckyTurn_Daily_TurnTimes));
    sprTitle->SetGrey(remain == 0);
    UiButtonScale->setEnabled(remain > 0);
    SetActive(goLight, IsLight);
    const bool tv = Client::Ins->Config->TVMode;
    SetActive(goNormal, wheel.TodayTurnTimes == 0 || tv);
    SetActive(goAd, wheel.TodayTurnTimes > 0 && !tv);
}

void LuckTurnPage::OnStartClick() {
    GameClient::LuckyTurnModule& wheel = Wheel();
    if (state != TurnState::Stop || !wheel.CanTurn() || wheel.RemainTurnTimes() == 0)
        return;
    if (wheel.isFirstTurnToday()) {
        StartTurn();
        return;
    }
    if (!Client::Ins->Config->TVMode) {
        // The wheel stays still until the video has paid for the spin; a second video pays for nothing.
        Services::Ad->ShowVideo(true, {_spin, [this] {
                                           if (state == TurnState::Stop)
                                               StartTurn();
                                       }});
        return;
    }
    // On TV the server takes the coins with the spin, so nothing is paid before it has drawn one.
    state = TurnState::Turning;
    SetActive(goLight, false);
    CommonDialog::Confirm(LocalizedUtil::t(LString::UI_LUCKYTURN_TV_COST_COIN, TVModeLuckyTurnCostCoin),
                          {_spin,
                           [this] {
                               const GameClient::MeInfo& me = Client::Ins->Player->Me;
                               if ((me.Coin ? me.Coin->Amount : 0) < TVModeLuckyTurnCostCoin) {
                                   CommonTip::Show(
                                       LocalizedUtil::t(LString::UI_PlayerModule_CostCoin_NoEnough));
                                   Stop(true);
                                   return;
                               }
                               SetActive(goLight, true);
                               StartTurn();
                           }},
                          {_spin, [this] { Stop(true); }});
}

void LuckTurnPage::StartTurn() {
    state = TurnState::Turning;
    Wheel().StartTurn({_spin, [this](bool started, int index) {
                           if (started && index >= 0)
                               Spin(index);
                           else
                               Stop(true);
                       }});
}

// From where the disc stands, taken within the first turn forwards, back three turns and on to the slot: at
// least two and a half turns each time.
void LuckTurnPage::Spin(int index) {
    double from = std::fmod(goCircle->rotation(), 360.0);
    if (from < 0)
        from += 360;
    const double to = index * SlotDegrees - 3 * 360.0;
    goCircle->setRotation(from);
    QQuickItem* disc = goCircle;
    Toolkit::Sequence(_spin)
        .Tween(
            from, to, SpinSeconds, [disc](double angle) { disc->setRotation(angle); },
            QEasingCurve(static_cast<QEasingCurve::Type>(curve)))
        .Call([this] { Claim(); });
}

void LuckTurnPage::Claim() {
    Wheel().GetReward({_spin, [this](bool taken) {
                           GameClient::LuckyTurnModule& wheel = Wheel();
                           // Still until the dialog is closed: it covers the page, and takes no other press.
                           state = TurnState::Stop;
                           SetData(false);
                           if (!taken) {
                               SetActive(goLight, true);
                               return;
                           }
                           const GameClient::LuckyTurnItemInfo& slot = wheel.Infos.at(wheel.CurrentIndex);
                           GetItemDialog::Show(LocalizedUtil::t(LString::UI_LUCKYTUNR_UPDATE),
                                               {slot.ItemInfo}, {this, [this] { SetActive(goLight, true); }});
                       }});
}

void LuckTurnPage::Stop(bool light) {
    state = TurnState::Stop;
    SetActive(goLight, light);
}

} // namespace UI
