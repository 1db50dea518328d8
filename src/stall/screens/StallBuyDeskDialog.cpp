/*
 * Lets the player choose a number of desks and a number of days, shows the price and sends the
 * purchase. Both tab groups feed Num and Day and then call Init, which recomputes everything
 * visible from those two values. A successful purchase redraws the stall's main screen and closes
 * the dialog.
 */
#include "stall/screens/StallBuyDeskDialog.h"

#include "client/core/DataModule.h"
#include "client/core/ModMenu.h"
#include "online/model/StallModule.h"
#include "stall/screens/StallMainBoard.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallBuyDeskDialog> qmlType("StallBuyDeskDialog");

void StallBuyDeskDialog::show(int id) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallBuyDeskDialog"}, Lumo::Args<StallBuyDeskDialog>(id));
}

void StallBuyDeskDialog::OnUIShowArgs(int stallID) {
    Id = stallID;
    // Cleared before Init, so the dialog starts with the price and the buy button hidden.
    Num = 0;
    Day = 0;
    for (TabBtn* tab : numTabBtnS)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabClick(isOn, arg); }});
    for (TabBtn* tab : dayNumBtnS)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnDayClick(isOn, arg); }});
    Init();
}

void StallBuyDeskDialog::OnTabClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    Num = arg.toInt();
    Init();
}

void StallBuyDeskDialog::OnDayClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    Day = arg.toInt();
    Init();
}

void StallBuyDeskDialog::Init() {
    // Zero means not chosen: three desks with no days still show noBuyBtn in place of buyBtn.
    const bool chosen = Num != 0 && Day != 0;
    CoinNum->setVisible(chosen);
    buyBtn->setVisible(chosen);
    noBuyBtn->setVisible(!chosen);
    const QList<int>& prices = Client::Ins->data->BuyDeskCoin;
    // The price table is ordered by duration. With prices 100, 500 and 1800, Day 7 gives index 1,
    // and three desks cost 500 * 3 = 1500. A missing entry or another duration gives 0; the cast
    // widens the price before multiplying, so the product is not limited to int.
    const int index = Day == 1 ? 0 : Day == 7 ? 1 : Day == 30 ? 2 : -1;
    const qint64 cost = index >= 0 && index < prices.size() ? qint64(prices[index]) * Num : 0;
    CoinNum->SetText(QString::number(cost));
}

void StallBuyDeskDialog::OnBuyClick() {
    // Only the choice is sent, not the displayed cost.
    Client::Ins->stall->BuyStallDesk(Id, Num, Day, {this, [this](bool bought) {
                                                        if (!bought)
                                                            return;
                                                        if (StallMainBoard::ins)
                                                            StallMainBoard::ins->Refresh();
                                                        Close();
                                                    }});
}

} // namespace UI
