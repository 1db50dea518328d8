/*
 * Shows a titled list of received items and runs a follow-up action once the player confirms. Show
 * hands its arguments to OnUIShowArgs, which keeps them and picks one of two layouts: the fixed
 * row or the scrolling list.
 */
#include "shop/screens/GetItemDialog.h"

#include "client/core/ModMenu.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using GameClient::ItemInfo;

static const Toolkit::QmlType<GetItemDialog> qmlType("GetItemDialog");

namespace {

constexpr int RowSize = 4;

} // namespace

void GetItemDialog::Show(const QString& title, std::vector<ItemInfo> list,
                         Toolkit::Callback<> confirmAction) {
    ModMenu::Ins->Overlay(UINames,
                          Lumo::Args<GetItemDialog>(title, std::move(list), std::move(confirmAction)));
}

void GetItemDialog::OnUIShowArgs(const QString& title, const std::vector<ItemInfo>& list,
                                 const Toolkit::Callback<>& confirmAction) {
    labTitle->SetText(title);
    listReward = list;
    _confirmAction = confirmAction;
    // Four items still fit the row, five go to the list. An empty list takes the row with its
    // cells hidden.
    const bool row = int(list.size()) <= RowSize;
    Toolkit::SetActive(goSimpleItems, row);
    Toolkit::SetActive(goLoopList, !row);
    if (row) {
        SetSimpleItems();
        return;
    }
    std::vector<std::optional<ItemInfo>> cells(list.begin(), list.end());
    Toolkit::Delay(0.05, {this, [this, cells] { scorller->SetDatas(cells); }});
}

void GetItemDialog::SetSimpleItems() {
    for (int i = 0; i < itemList.size(); ++i) {
        const bool used = i < int(listReward.size());
        if (used)
            itemList[i]->SetItemIconData(&listReward[i]);
        Toolkit::SetActive(itemList[i], used);
    }
}

void GetItemDialog::OnConfirmClick() {
    // Emptying the member first means a second click finds no action to run, and the local copy
    // outlasts Close.
    const Toolkit::Callback<> action = std::exchange(_confirmAction, {});
    Close();
    if (action)
        action();
}

} // namespace UI
