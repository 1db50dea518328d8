/*
 * Sends a redeem code to the platform service and books what comes back into the player's bag.
 * `OnEnterClick` checks the input, blocks further presses and shows the wait screen until the
 * reply arrives. `Take` then turns the reply into new item amounts and a text for the tip.
 */
#include "shop/screens/CDKeyDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "platform/zenta/ZentaCenter.h"
#include "shop/model/AdsModule.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"

namespace UI {

using namespace GameClient;
using Tessel::ZentaCenter::ErrorText;
using Tessel::ZentaCenter::ZentaCenter;

static const Toolkit::QmlType<CDKeyDialog> qmlType("CDKeyDialog");

namespace {

/// The platform numbers the game's items from 89 on, and coins as 100.
constexpr int PlatformCoin = 100;
// A platform number of 95 is the game's item 6.
constexpr int PlatformItemOffset = 89;

} // namespace

void CDKeyDialog::Show() {
    ModMenu::Ins->Overlay(UINames);
}

void CDKeyDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    // Each opening starts with the button free, even if the last one ended while an answer was
    // awaited.
    _sent = false;
    Client::Ins->Ads->ShowBanner("");
}

JObject CDKeyDialog::GetParam(const QString& code) {
    const auto& app = *ZentaCenter::AppConfig;
    return {{"appId", app.AppID()}, {"uid", app.UDID()}, {"pkgType", app.PkgType()}, {"code", code}};
}

void CDKeyDialog::OnEnterClick() {
    const QString code = inputField->Text().trimmed();
    if (code.isEmpty()) {
        CommonTip::Show(LocalizedUtil::t(LString::CDKey_Enter_Tip));
        return;
    }
    if (_sent)
        return;
    // Set before the request and cleared first thing in the reply, on errors too, so a rejected
    // code can be corrected and sent again.
    _sent = true;
    WaitTip::Show(false);
    const auto onReply = [this](const ErrorText& netErr, const ErrorText& err, const JToken& ret) {
        _sent = false;
        WaitTip::Hide();
        // A network error takes precedence over the service's own.
        if (netErr || err) {
            CommonTip::Show(netErr ? *netErr : *err);
            return;
        }
        const std::optional<QString> got = Take(ret);
        CommonTip::Show(got ? LocalizedUtil::t(LString::You_Get_Some, *got)
                            : LocalizedUtil::t(LString::CDKey_Nothing));
    };
    ZentaCenter::RequestAPI("Client.UseRedeemCode", GetParam(code), {this, onReply});
}

// Gives nothing as well when the list is empty or has no entry that could be used, and the caller
// then shows the "nothing" tip.
std::optional<QString> CDKeyDialog::Take(const JToken& ret) {
    const std::optional<JArray> goods = ret.GetArray();
    if (!goods || goods->IsEmpty())
        return std::nullopt;
    QString list;
    for (const JToken& token : *goods) {
        const JObject good = token.OptObject();
        const std::optional<int> platformId = good["ItemId"].GetInt();
        const std::optional<int> amount = good["Amount"].GetInt();
        // An incomplete entry is passed over without losing the rest of the list.
        if (!platformId || !amount)
            continue;
        // Coins must be picked out first, as the offset would turn 100 into item 11.
        const int id = *platformId == PlatformCoin ? int(ItemType::Coin) : *platformId - PlatformItemOffset;
        ItemData* item = (*Client::Ins->Item)[id];
        if (!item)
            continue;
        // The server has credited the goods: its total is what the player holds now.
        ItemInfo* entry = Client::Ins->Bag->AcquireItemInfo(id);
        // A total replaces the amount held, so it is right even if the local one was out of date.
        // Without a total the gain is added: 50 held and 20 received make 70.
        if (const std::optional<int> total = good["Total"].GetInt())
            entry->SetAmount(*total, false);
        else
            entry->ChangeAmount(*amount, false);
        const QString name =
            *platformId == PlatformCoin
                ? LocalizedUtil::t(LString::ShopBoard_Top_TabGroup_Tab_1_btn_tab_active_LabelLayout_Label)
                : item->Name;
        // Shows the amount gained, not the total, for example " Name*20".
        list += QString(" %1*%2").arg(name).arg(*amount);
    }
    return list.isEmpty() ? std::nullopt : std::optional(list);
}

} // namespace UI
