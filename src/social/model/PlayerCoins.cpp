// The part of PlayerModule that pays and earns.

#include "client/core/ClientConfig.h"
#include "client/net/ConnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/analytics/StatEvent.h"
#include "shop/model/AdService.h"
#include "social/model/PlayerModule.h"

namespace GameClient {

using UI::CommonTip;

void PlayerModule::CheckCoin(int cost, OnDone onDone) const {
    if (!CanPay(cost) && Client::Ins->Config->TVMode)
        CommonTip::Show(LocalizedUtil::t(LString::UI_PlayerModule_CostCoin_NoEnough));
    else
        onDone(CanPay(cost));
}

// Logged out, the server would never hear of the spend, and the player keep what it bought for nothing: the
// coins are spent only once logged in, as the server counts them then.
void PlayerModule::CostCoin(int cost, OnDone onDone, bool getByAd) {
    UI::ConnectDialog::Show({this, [this, cost, onDone, getByAd] { Spend(cost, onDone, getByAd); }});
}

void PlayerModule::Spend(int cost, OnDone onDone, bool getByAd) {
    const ClientConfig& config = *Client::Ins->Config;
    if (TryPay(cost)) {
        onDone(true);
    } else if (getByAd && config.SupportIAA && !config.TVMode) {
        OfferVideo(cost, onDone);
    } else {
        CommonTip::Show(LocalizedUtil::t(config.TVMode ? LString::UI_PlayerModule_CostCoin_NoEnough
                                                       : LString::UI_SHOPPROPITEM_ONBUYCLICK));
        onDone(false);
    }
}

void PlayerModule::OfferVideo(int cost, OnDone onDone) {
    // The reward is the player's in any case, but nothing is paid for a caller that is gone.
    const auto onWatched = [this, cost, onDone] {
        AddCoinByAd(Client::Ins->Config->AdRewardCoin);
        if (onDone)
            onDone(TryPay(cost));
    };
    const auto watch = [this, onWatched] { UI::Services::Ad->ShowVideo(false, {this, onWatched}); };
    UI::CommonDialog::Confirm(LocalizedUtil::t(LString::MOD_PLAYER_CHECK_COIN), {this, watch},
                              {this, [onDone] { onDone(false); }});
}

bool PlayerModule::TryPay(int cost) {
    if (!CanPay(cost))
        return false;
    if (Me.Coin)
        Me.Coin->ChangeAmount(-cost, true);
    return true;
}

bool PlayerModule::AddCoinByAd(int reward) {
    if (!Me.Coin)
        return false;
    StatEvent::获取铜币.Trigger();
    Me.Coin->ChangeAmount(reward, true);
    CommonTip::Show(LocalizedUtil::t(LString::Get_Some_Money, reward));
    return true;
}

void PlayerModule::GetAdBamboo() {
    const auto onReply = [this](const RPCResp& resp) {
        if (!resp.Success())
            return;
        const int old = Me.Bamboo->Amount;
        Me.Bamboo->SetAmount(resp.Ret.AsInt(), false);
        CommonTip::Show(LocalizedUtil::t(LString::GetBamBoo, Me.Bamboo->Amount - old));
    };
    Client::Ins->Network->Req("User.GetAdBamboo", std::nullopt, {this, onReply});
}

void PlayerModule::GetTurnReward() {
    const auto onReply = [this](const RPCResp& resp) {
        if (resp.Success())
            Me.Bamboo->SetAmount(resp.Ret.AsInt(), false);
    };
    Client::Ins->Network->Req("User.GetTurnReward", std::nullopt, {this, onReply}, {.block = false});
}

} // namespace GameClient
