/*
 * Shows a catalogue prop with its amount and price, and buys it without asking first. Fill draws
 * the row, and OnBuyClick later takes the same row from Data().
 */
#include "shop/screens/MallPropItem.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/ShopModule.h"
#include "social/model/BagModule.h"
#include "social/model/SpriteData.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<MallPropItem> qmlType("MallPropItemBase");

void MallPropItem::Fill(const ShopItemData* const& row) {
    if (!row)
        return;
    labAmount->SetText("x" + QString::number(row->ItemAmount));
    labCurrencyAmount->SetText(QString::number(row->CurrencyAmount));
    labTitle->SetText(row->Title);
    // A missing picture sets an empty sprite, so a reused cell does not keep the one of the row
    // before.
    sprIcon->SetSprite(row->SpriteData ? row->SpriteData->Load() : Toolkit::Sprite());
    sprCurrencyIcon->SetSprite(row->Currency && row->Currency->SpriteData ? row->Currency->SpriteData->Load()
                                                                          : Toolkit::Sprite());
}

void MallPropItem::OnBuyClick() {
    const ShopItemData* offer = Data();
    // The item is needed after the purchase as well, where its ID looks up the bag. The tip there
    // tells the total now owned, not the amount just bought.
    if (!offer || !offer->Item)
        return;
    // The server's answer puts the props into the bag.
    offer->Buy({Client::Ins->Shop, [offer](bool done) {
                    if (done)
                        CommonTip::Show(
                            LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK_1,
                                             Client::Ins->Bag->AcquireItemInfo(offer->Item->ID)->Amount));
                }});
}

} // namespace UI
