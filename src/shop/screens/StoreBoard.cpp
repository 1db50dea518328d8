/*
 * Sells bamboo packs and gives bamboo for a watched video. Show goes through the connect dialog
 * before the board covers the screen; OnUIShow then fills in the counts, listens for changes of
 * the bamboo amount and has Refresh fetch the packs. The scroller hands the packs to StoreListItem
 * cells, whose click passes the checks in DoClick before StartPay buys. A finished purchase
 * reaches the board through StoreBoard::Ins, so a cell holds no pointer to it.
 */
#include "shop/screens/StoreBoard.h"

#include "client/account/TolvoLogin.h"
#include "client/account/TolvoUI.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/menu/MenuEntry.h"
#include "client/net/ConnectDialog.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AudioManager.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/AdsModule.h"
#include "shop/model/IAPModule.h"
#include "shop/screens/GetItemDialog.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SpriteData.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StoreBoard> boardType("StoreBoard");
static const Toolkit::QmlType<StoreListItem> cellType("StoreListItemBase");
// The lambdas read Client::Ins only when the menu calls them, so this static can be built before
// there is a client.
static const MenuEntry addBambooEntry({.Name = "addBambooButton",
                                       .Place = MenuPlace::Purse,
                                       .Key = {},
                                       .Open = [] { StoreBoard::Show(); },
                                       .Shown = [] { return Client::Ins->Config->SupportIAP; }});

namespace {

// Needs bamboo in the item catalogue, as AcquireItemInfo gives null for an item that is not there.
int Bamboo() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::Bamboo)->Amount;
}

Toolkit::Sprite PackPicture(const QString& name) {
    if (Toolkit::Sprite picture =
            SpriteData(JObject{{"ID", 0}, {"AtlasName", "Store"}, {"SpriteName", name}}).Load())
        return picture;
    // A pack whose own picture does not load gets the common bundle picture instead of an empty
    // image.
    return SpriteData(JObject{{"ID", 0}, {"AtlasName", "ItemIcon"}, {"SpriteName", "bamboo_bundle"}}).Load();
}

} // namespace

void StoreBoard::Show() {
    ConnectDialog::Show({Client::Ins->IAP, [] { ModMenu::Ins->Cover({"UI/TopPanel", "UI/StoreBoard"}); }});
}

void StoreBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    bambooCountText->SetText(QString::number(Bamboo()));
    // Not a required property, so a layout may leave this label out.
    if (awardBambooText)
        awardBambooText->SetText("X" + QString::number(Client::Ins->Config->AdRewardBamboo));
    Client::Ins->Bag->AcquireItemInfo(ItemType::Bamboo)->Data->OnAmountChange.Add({this, [this] {
                                                                                       OnBambooChanged();
                                                                                   }});
    Refresh();
    ModMenu::Ins->HideBanner();
}

void StoreBoard::Refresh() {
    // Only an empty list shows the loading text; packs already listed stay in view while they are
    // fetched again, as after a purchase.
    if (scroller->Count() == 0)
        loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    Client::Ins->IAP->UpdateProducts(
        {this, [this] {
             // Read inside the callback, since the list is up to date only once UpdateProducts has
             // answered.
             const std::vector<IAPProductPtr> packs = Client::Ins->IAP->GetProductList();
             scroller->SetDatas(packs);
             if (packs.empty())
                 loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST), LoadingItem::Failed);
             else
                 loading->SetText(std::nullopt);
         }});
}

void StoreBoard::OnBambooChanged() {
    const QString amount = QString::number(Bamboo());
    // Compared before the label is written, or the two would always be equal. With "120" on the
    // label, 150 makes it swell to 1.3 and shrink back, while another 120 or a hidden board sets
    // the text without the effect.
    const bool changed = IsActiveInHierarchy() && bambooCountText->Text() != amount;
    bambooCountText->SetText(amount);
    if (changed)
        Toolkit::Sequence(WhileEnabled())
            .Scale(bambooCountText, 1.3, 0.1)
            .Wait(0.1)
            .Scale(bambooCountText, 1, 0.1);
}

void StoreBoard::OnAddCoinClick() {
    CommonDialog::Confirm(
        LocalizedUtil::t(LString::SeeVideoForBamBoo),
        {this, [] {
             AdsModule& ads = *Client::Ins->Ads;
             if (!ads.IsVideoReady("")) {
                 CommonTip::Show(LocalizedUtil::t(LString::No_Video_See));
                 return;
             }
             // Comes after the readiness check because the early return has no VideoPlayCancel to
             // undo it.
             AudioManager::Ins->VideoPlayStart();
             // Bound to the player module and using nothing of the board, so the reward is still
             // claimed if the board closes during the video.
             ads.ShowVideo("", {}, {Client::Ins->Player, [](const NativeAnswer& result) {
                                        // An empty answer or one without a true "Status" earns
                                        // nothing, but the sound is restored either way.
                                        if (result && (*result)["Status"].OptBool())
                                            ConnectDialog::Show({Client::Ins->Player,
                                                                 [] { Client::Ins->Player->GetAdBamboo(); }});
                                        AudioManager::Ins->VideoPlayCancel();
                                    }});
         }});
}

void StoreListItem::Fill(const IAPProductPtr& pack) {
    if (!pack)
        return;
    // Without a pay order the empty object makes each read below fall back to its default: the
    // product's own name, no first-pay mark and a computed bonus.
    const JObject info = pack->PayOrder ? pack->PayOrder->Info : JObject();
    // The list's own record, not the order info, says what a pack holds, so that a record that lacks a
    // member still shows what will be delivered.
    const int bamboo = pack->Bamboo();
    goodsName->SetText(info["name"].OptString(pack->Name));
    goodsDes->SetText("X" + QString::number(bamboo));
    const bool first = info["firstPay"].OptBool();
    Toolkit::SetActive(firstPayObj, first);
    // The mark names the bonus, not the whole pack.
    const int bonus = info["bonus"].OptInt(std::max(0, bamboo - int(pack->CNPrice * 10)));
    // When the order info gives no bonus, it is the bamboo beyond ten for each unit of CNPrice: at
    // a price of 6, 80 bamboo give 80 - 60 = 20, and 50 give 0 rather than -10.
    flagText->SetText(LocalizedUtil::t(LString::UI_STORELISTITEM_FIRSTPAY, bonus));
    goodsMoney->SetText(pack->LocalPrice());
    goodsSprite->SetSprite(PackPicture(pack->ImgName));
}

void StoreListItem::DoClick() {
    const ClientConfig& config = *Client::Ins->Config;
    // An unbound card ends the click here; the purchase does not go on after binding, so the
    // player has to press again.
    if (config.UseKeru && !TolvoLogin::isBindCard) {
        TolvoUI::Show(config.KeruAppID, {}, TolvoUIType::BindCard);
        return;
    }
    if (!config.IsWelkor) {
        StartPay();
        return;
    }
    const IAPProductPtr pack = Data();
    // The question takes the price times 100, so a CNPrice of 6 is passed as 600.
    CommonDialog::Confirm(
        LocalizedUtil::t(LString::UI_STORELISTITEM_CONFIRM, pack->CNPrice * 100, goodsName->Text()),
        {this, [this] { StartPay(); }});
}

void StoreListItem::StartPay() {
    const IAPProductPtr pack = Data();
    if (!pack)
        return;
    // The purchase tells the player of each step and starts nothing while another one runs.
    Client::Ins->IAP->Purchase(pack,
                               {Client::Ins->IAP, [pack] {
                                    // The board may have closed while the purchase ran. The
                                    // callback belongs to IAP and keeps its own pointer to the
                                    // pack, so the dialog still shows what was bought.
                                    if (StoreBoard::Ins)
                                        StoreBoard::Ins->Refresh();
                                    GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get),
                                                        {ItemInfo(int(ItemType::Bamboo), pack->Bamboo())});
                                }});
}

} // namespace UI
