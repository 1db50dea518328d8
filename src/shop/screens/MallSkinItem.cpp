/*
 * Shows a skin of the mall in one of three states: owned, for sale, or won through a VIP or season
 * reward. Fill works out the state from the bag and the offer's currency, and stores isOwn and
 * SkinType for the click handlers. OnClick then leads to using the skin, a hint, or a confirmed
 * purchase. Purchase and use both end in RefreshPage, which redraws through the skin page if there
 * is one.
 */
#include "shop/screens/MallSkinItem.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/PropPage.h"
#include "shop/screens/ShopSkinItem.h"
#include "social/model/BagModule.h"
#include "social/model/SkinModule.h"
#include "social/model/SpriteData.h"
#include "social/screens/SkinViewDialog.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

static const Toolkit::QmlType<MallSkinItem> qmlType("MallSkinItemBase");

namespace {

bool Chinese() {
    const LanguageEnum language = Localization::Language();
    return language == LanguageEnum::zh || language == LanguageEnum::zht;
}

void RefreshPage() {
    if (SkinPage::instance)
        SkinPage::instance->Refresh();
}

} // namespace

// Derives the slot from the item's type and returns it, so that the caller can keep it for
// IsCurrent.
GameClient::SkinType MallSkinItem::SetSkinIcon(Toolkit::Image* icon, Toolkit::Image* boardIcon,
                                               const ItemData& data) {
    const GameClient::SkinType type = SlotOf(data.ItemType);
    ShopSkinItem::SetSkinIcon(icon, boardIcon, type, data.ID);
    return type;
}

void MallSkinItem::Fill(const ShopItemData* const& row) {
    if (!row || !row->Item)
        return;
    Info = Client::Ins->Bag->AcquireItemInfo(row->Item->ID);
    // Undoes the disabling further down, which a reused cell may still carry from a skin that had
    // to be won.
    goOwn->setEnabled(true);
    const bool chinese = Chinese();
    const QString title = "◆ " + row->Item->Name + " ◆";
    // The title ornaments, like the diamonds around the name, are for Chinese only, both
    // simplified and traditional.
    Toolkit::SetActive({objTitle, objTitleUnlock}, chinese);
    labunlockTitle->SetText(chinese ? title : row->Item->Name);
    lablockTitle->SetText(chinese ? title : row->Item->Name);
    labCurrencyAmount->SetText(QString::number(row->CurrencyAmount));
    // An offer without a currency is treated as one for coins, so neither lock badge shows.
    const ItemType currency = row->Currency ? row->Currency->ItemType : ItemType::Coin;
    Toolkit::SetActive(objLockVip, currency == ItemType::Vip);
    Toolkit::SetActive(objLockSession, currency == ItemType::Season);
    if (row->Currency && row->Currency->SpriteData)
        sprCurrency->SetSprite(row->Currency->SpriteData->Load());

    isOwn = Info && Info->Amount > 0;
    Toolkit::SetActive(unlockObj, isOwn);
    Toolkit::SetActive(lockObj, !isOwn);
    if (isOwn) {
        Toolkit::SetActive(goOwn, true);
        Toolkit::SetActive(goCurrency, false);
        // SkinType has to be set before IsCurrent is asked, which compares within that slot.
        // Otherwise a reused cell would check the slot of its former skin.
        SkinType = SetSkinIcon(icon, boardIcon, *row->Item);
        labUse->SetText(
            LocalizedUtil::t(IsCurrent() ? LString::UI_MALLSKINITEM_11 : LString::UI_MALLSKINITEM_12));
    } else {
        SkinType = SetSkinIcon(iconLock, boardIconLock, *row->Item);
        // A skin that has to be won shows the disabled label in place of a price.
        Toolkit::SetActive(goOwn, IsWon());
        Toolkit::SetActive(goCurrency, !IsWon());
        if (IsWon()) {
            labUse->SetText(LocalizedUtil::t(LString::UI_MALLSKINITEM_10));
            goOwn->setEnabled(false);
        }
    }
    Toolkit::SetActive(objSelect, IsCurrent());
}

// Compares by ID with the skin in use in the same slot; false when the slot has none or the cell
// has no row.
bool MallSkinItem::IsCurrent() const {
    const ItemData* current = Client::Ins->Skin->GetCurrentSkin(SkinType);
    return Data() && current && current->ID == Data()->Item->ID;
}

// Tells whether the skin is a reward, not whether the player has it: a VIP or season currency
// cannot be spent here.
bool MallSkinItem::IsWon() const {
    const ItemData* currency = Data() ? Data()->Currency : nullptr;
    return currency && (currency->ItemType == ItemType::Vip || currency->ItemType == ItemType::Season);
}

void MallSkinItem::OnBuyClick() {
    const ShopItemData* offer = Data();
    // Checked here too, since this can be invoked from QML without passing through OnClick.
    if (!offer || !offer->Item || isOwn || IsWon())
        return;
    // A skin costs enough to be asked about first.
    const QString price =
        QString::number(offer->CurrencyAmount) + " " + (offer->Currency ? offer->Currency->Name : QString());
    CommonDialog::Confirm(LocalizedUtil::t(LString::UI_MALLSKINITEM_BUY, offer->Item->Name, price),
                          {Client::Ins->Shop, [offer] {
                               // The page is refreshed whether or not the purchase went through.
                               offer->Buy({Client::Ins->Shop, [](bool) { RefreshPage(); }});
                           }});
}

void MallSkinItem::OnUseClick() {
    if (!Data() || !isOwn)
        return;
    if (IsCurrent()) {
        Toolkit::Log::Info("使用中");
        return;
    }
    // Only a successful change refreshes the page, which moves the selection mark to this skin.
    Data()->Item->OnUse(1, {}, {Client::Ins->Skin, [](bool done) {
                                    if (done)
                                        RefreshPage();
                                }});
}

void MallSkinItem::OnClick() {
    if (!Data())
        return;
    if (isOwn)
        OnUseClick();
    else if (IsWon())
        CommonTip::Show(LocalizedUtil::t(LString::UI_MALLSKINITEM_10));
    else
        OnBuyClick();
}

// The preview needs no ownership, so locked skins can be looked at as well.
void MallSkinItem::OnShowSkinClick() {
    if (Data() && Data()->Item)
        SkinViewDialog::Show(*Data()->Item);
}

} // namespace UI
