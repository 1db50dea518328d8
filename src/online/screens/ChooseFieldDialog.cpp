/*
 * Fills the coin field choice from DataModule's per-field tables and turns a click into a request
 * for a seat. A click stores the field in the static CurField and has the coins checked twice:
 * against the entry cost, then against the field's range. Once both pass, the dialog closes and
 * OnlineSelectBoard::JoinInDesk takes over. Quick start picks the field from the coins held and
 * goes the same way.
 */
#include "online/screens/ChooseFieldDialog.h"

#include "client/core/Client.h"
#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "online/screens/CoinNotEnoughDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "table/model/CoinFields.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<ChooseFieldDialog> qmlType("ChooseFieldDialog");

namespace {

// A player without a coin record counts as holding 0.
int MyCoins() {
    const GameClient::ItemInfo* coins = Client::Ins->Player->Me.Coin;
    return coins ? coins->Amount : 0;
}

} // namespace

QString ChooseFieldDialog::GetCoinLimitStr(int i) {
    if (!CoinFields::IsField(i))
        return {};
    const DataModule& data = *Client::Ins->data;
    const int min = data.ModeEnterCostMin[i];
    const int max = data.ModeEnterCostMax[i];
    // A negative maximum means no upper limit, so 20000 with -1 shows the minimum and the
    // localized suffix.
    if (max < 0)
        return QString::number(min) + LocalizedUtil::t(LString::UI_CHOOSEFIELDDIALOG_GETCOINLIMITSTR);
    return QString::number(min) + "~" + QString::number(max);
}

void ChooseFieldDialog::Show(Game::OnlineGameMode mode) {
    ModMenu::Ins->Overlay(UINames, Lumo::Args<ChooseFieldDialog>(mode));
}

void ChooseFieldDialog::OnUIShowArgs(Game::OnlineGameMode mode) {
    _mode = mode;
    const DataModule& data = *Client::Ins->data;
    for (int i = 0; i < int(costText.size()); ++i) {
        costText[i]->SetText(CoinFields::IsField(i) ? QString::number(data.ModeEnterCost[i]) : QString());
        if (i < int(coinLimitText.size()))
            coinLimitText[i]->SetText(GetCoinLimitStr(i));
    }
    Client::Ins->Ads->ShowBanner("");
}

void ChooseFieldDialog::OnFieldClick(const QString& field) {
    bool ok = false;
    const int index = field.toInt(&ok);
    if (ok)
        OnFieldClick(index);
}

void ChooseFieldDialog::OnFieldClick(int field) {
    if (!CoinFields::IsField(field))
        return;
    // Stored before the check because CheckCanEnter reads it in the callback; it stays set even
    // when the player is turned away.
    CurField = field;
    const DataModule& data = *Client::Ins->data;
    const int reward = data.ModeEnterReward[field];
    const Game::OnlineGameMode mode = _mode;
    const auto onChecked = [this, mode, reward](bool enough) {
        if (!enough) {
            CoinNotEnoughDialog::Show(mode);
            return;
        }
        if (!CheckCanEnter())
            return;
        // The join outlives this dialog, because JoinInDesk binds its reply to the network module.
        Close();
        OnlineSelectBoard::JoinInDesk(mode, reward);
    };
    Client::Ins->Player->CheckCoin(data.ModeEnterCost[field], {this, onChecked});
}

void ChooseFieldDialog::OnQuickStartClick() {
    // The index still passes the IsField test in OnFieldClick, so one outside the tables does
    // nothing.
    OnFieldClick(CoinFields::ForCoins(MyCoins()));
}

bool ChooseFieldDialog::CheckCanEnter() const {
    if (CoinFields::Admits(CurField, MyCoins()))
        return true;
    CommonTip::Show(LocalizedUtil::t(LString::UI_CHOOSEFIELDDIALOG_CHECKCANENTER));
    return false;
}

} // namespace UI
