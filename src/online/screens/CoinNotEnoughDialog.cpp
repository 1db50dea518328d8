#include "online/screens/CoinNotEnoughDialog.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "online/screens/ChooseFieldDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/screens/MallBoard.h"
#include "social/model/PlayerModule.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<CoinNotEnoughDialog> qmlType("CoinNotEnoughDialog");

int CoinNotEnoughDialog::AdCoin() {
    return Client::Ins->Config->NewAdRewardCoin;
}

void CoinNotEnoughDialog::Show(Game::OnlineGameMode mode) {
    ModMenu::Ins->Overlay(UINames, Lumo::Args<CoinNotEnoughDialog>(mode));
}

void CoinNotEnoughDialog::OnUIShowArgs(Game::OnlineGameMode mode) {
    _mode = mode;
    coinLabel->SetText(QString::number(AdCoin()));
    goAd->setVisible(Client::Ins->Config->SupportIAA);
    Client::Ins->Ads->ShowBanner("");
}

void CoinNotEnoughDialog::OnWatchADClick() {
    // The coins belong to the player's module, so they come even if this dialog has gone.
    Services::Ad->ShowVideo(false, {Client::Ins->Player, [] { Client::Ins->Player->AddCoinByAd(AdCoin()); }},
                            {this, [this] { Close(); }});
}

void CoinNotEnoughDialog::OnPrimaryFieldClick() {
    ChooseFieldDialog::CurField = 0;
    if (!Client::Ins->data->ModeEnterReward.isEmpty())
        OnlineSelectBoard::JoinInDesk(_mode, Client::Ins->data->ModeEnterReward[0]);
    // At once: the answer opens the table, and the field choice stays below it.
    Close();
}

void CoinNotEnoughDialog::OnToShopClick() {
    Close();
    MallBoard::Show(MallBoard::PayTab, MallBoard::CoinTab);
}

} // namespace UI
