/*
 * Shows coin offers for sub-tab 0 and bamboo for other numbers, both in one scroller. OnTabClick
 * records the number here and in MallBoard's childIndex, from which OnEnable takes up the same
 * sub-tab again. Both loaders end _listing before they tie new work to it, so an answer for the
 * sub-tab left can't replace the list now shown.
 */
#include "shop/screens/PayPage.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "shop/screens/MallPayItem.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<PayPage> qmlType("PayPage");

PayPage::~PayPage() {
    if (instance == this)
        instance = nullptr;
}

void PayPage::Awake() {
    for (TabBtn* tab : Tabs)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabClick(isOn, arg); }});
}

void PayPage::OnEnable() {
    instance = this;
    index = MallBoard::Ins ? MallBoard::Ins->childIndex : 0;
    // An active tab is loaded directly, so the refresh doesn't depend on SetActive reporting a
    // change.
    if (Tabs[std::clamp(index, 0, int(Tabs.size()) - 1)]->isActived)
        OnTabClick(true, QString::number(index));
    else
        SwitchTab(index);
}

void PayPage::OnDisable() {
    if (instance == this)
        instance = nullptr;
    _listing.End();
}

void PayPage::SwitchTab(int index) {
    // With two tabs, 5 picks position 1 and -1 picks position 0; at least one tab must exist.
    Tabs[std::clamp(index, 0, int(Tabs.size()) - 1)]->SetActive(true);
}

void PayPage::OnTabClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    index = arg.toInt();
    if (MallBoard::Ins)
        MallBoard::Ins->childIndex = index;
    if (index != 0)
        RefreshBamboo();
    else
        Refresh();
}

void PayPage::Refresh() {
    _listing.End();
    Toolkit::NextFrame({_listing, [this] { SetDatas(Client::Ins->Shop->GetCoinShopDataList()); }});
}

void PayPage::RefreshBamboo() {
    _listing.End();
    // Without purchases the free bamboo is listed at once and no products are asked for.
    if (!Client::Ins->Config->SupportIAP) {
        SetDatas(Client::Ins->Shop->GetFreeBamboo());
        return;
    }
    // The packs known already show while the list is asked for anew.
    const std::vector<IAPProductPtr> known = Client::Ins->IAP->GetProductList();
    if (known.empty()) {
        Scroller->SetDatas(std::vector<PayRow>());
        loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    } else {
        SetDatas(known);
    }
    Client::Ins->IAP->UpdateProducts(
        {_listing, [this] {
             const std::vector<IAPProductPtr> packs = Client::Ins->IAP->GetProductList();
             SetDatas(packs);
             // This comes after SetDatas, which clears the loading text and would wipe the
             // message.
             if (packs.empty())
                 loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST), LoadingItem::Failed);
         }});
}

template <class Rows>
void PayPage::SetDatas(const Rows& rows) {
    std::vector<PayRow> cells(rows.begin(), rows.end());
    loading->SetText(std::nullopt, LoadingItem::Empty);
    Scroller->SetDatas(cells);
}

} // namespace UI
