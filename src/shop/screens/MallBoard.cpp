/*
 * Runs the mall screen, its tabs and its entries in the menu. The menu entries come in through
 * Show, which either switches the open mall or opens a new one that starts in OnUIShowArgs. Both
 * ways turn a tab on, and the tab's change event, not the caller, swaps the page in OnTabClick.
 * The sub-tab goes separately to the pay page, if there is one.
 */
#include "shop/screens/MallBoard.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MenuEntry.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/PayPage.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<MallBoard> qmlType("MallBoard");
// The lambdas read Client::Ins when they are called, not while this static is built, so the entry
// can exist before the client does.
static const MenuEntry shopEntry({.Name = "shopButton",
                                  .Place = MenuPlace::Dock,
                                  .Order = 60,
                                  .Key = "MAIN_BOARD_SHOP",
                                  .Icon = "shop",
                                  .Open = [] { MallBoard::Show(MallBoard::SkinTab, MallBoard::CoinTab); },
                                  .Mark = [] { return &Client::Ins->Shop->NotifyMark; }});
static const MenuEntry coinEntry({.Name = "coinButton", .Place = MenuPlace::Purse, .Key = {}, .Open = [] {
                                      MallBoard::ShowPurse(MallBoard::CoinTab);
                                  }});
static const MenuEntry bambooEntry({.Name = "bambooButton", .Place = MenuPlace::Purse, .Key = {}, .Open = [] {
                                        MallBoard::ShowPurse(MallBoard::BambooTab);
                                    }});

void MallBoard::Show(int index, int childIndex) {
    if (Ins) {
        Ins->SwitchTab(index, childIndex);
        return;
    }
    ModMenu::Ins->Cover(UINames, Lumo::Args<MallBoard>(index, childIndex));
}

void MallBoard::ShowPurse(int childIndex) {
    Show(PayTab, childIndex);
}

void MallBoard::OnUIShowArgs(int index, int childIndex) {
    SingleUiBehaviour::OnUIShow();
    for (TabBtn* tab : Tags)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabClick(isOn, arg); }});
    // With three tabs, an index of 5 becomes 2 and -1 becomes 0, so the lookups in Tags stay in
    // range as long as there is at least one tab.
    this->index = std::clamp(index, 0, int(Tags.size()) - 1);
    this->childIndex = childIndex;
    // The handlers must be on the tabs by now, because SetData relies on them to show the first
    // page.
    SetData();
    ModMenu::Ins->HideBanner();
}

void MallBoard::OnUIResume(bool) {
    ModMenu::Ins->HideBanner();
}

void MallBoard::SetData() {
    labPayTitle->SetText(LocalizedUtil::t(Client::Ins->Config->SupportIAP ? LString::UI_MALLBOARD_SETDATA_1
                                                                          : LString::UI_MALLBOARD_SETDATA_2));
    // A mall that comes back from the pool may still have the tab on, which fires nothing.
    if (Tags[index]->isActived)
        OnTabClick(true, Tags[index]->customArg);
    else
        Tags[index]->SetActive(true);
    if (PayPage::instance)
        PayPage::instance->SwitchTab(childIndex);
}

void MallBoard::SwitchTab(int index, int childIndex) {
    this->index = std::clamp(index, 0, int(Tags.size()) - 1);
    this->childIndex = childIndex;
    Tags[this->index]->SetActive(true);
    if (PayPage::instance)
        PayPage::instance->SwitchTab(childIndex);
}

void MallBoard::OnTabClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    // The argument is text. One that is not a number converts to 0 and shows the first page.
    const int shown = arg.toInt();
    for (int i = 0; i < pages.size(); ++i)
        Toolkit::SetActive(pages[i], i == shown);
}

} // namespace UI
