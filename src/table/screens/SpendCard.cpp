/*
 * Runs the chain that ends in a card being used: a card in the bag is used directly, otherwise the
 * player confirms a price, the coins are checked, the card is bought and then used. Each step
 * starts the next from its callback, and a refusal or failure stops the chain.
 */
#include "table/screens/SpendCard.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/ShopItemData.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;

namespace {

// Looks the card up anew, so it also serves right after a purchase. afterUse runs only when the
// use is reported as done.
void UseOne(const Toolkit::Owner& owner, ItemType type, const std::function<void()>& afterUse) {
    if (const ItemInfo* cards = Client::Ins->Bag->AcquireItemInfo(type))
        cards->Use(1, {}, {owner, [afterUse](bool used) {
                               if (used)
                                   afterUse();
                           }});
}

} // namespace

void SpendCard(Toolkit::Owner owner, ItemType type, const QString& offerKey,
               const std::function<bool()>& stillWanted, const std::function<void()>& afterUse) {
    const ItemInfo* cards = Client::Ins->Bag->AcquireItemInfo(type);
    if (cards && cards->Amount > 0) {
        if (stillWanted())
            UseOne(owner, type, afterUse);
        return;
    }
    // Without a shop offer for this type the call ends silently.
    const ShopItemData* offer = Client::Ins->Shop->GetPropByType(type);
    if (!offer)
        return;
    const int price = offer->CurrencyAmount;
    const auto bought = [owner, type, afterUse](bool done) {
        if (done)
            UseOne(owner, type, afterUse);
    };
    // stillWanted is asked here, after the dialog and the coin check, because the game may have
    // moved on meanwhile. Too few coins lead to the mall instead.
    const auto checked = [owner, offer, stillWanted, bought](bool enough) {
        if (!enough) {
            CommonTip::Show(LocalizedUtil::t(LString::UI_UNDOBTN_ONCLICK));
            MallBoard::Show(MallBoard::PayTab, MallBoard::CoinTab);
        } else if (stillWanted())
            offer->Buy({owner, bought});
    };
    CommonDialog::Confirm(LocalizedUtil::t(offerKey, price),
                          {owner, [owner, price, checked] {
                               Client::Ins->Player->CheckCoin(price, {owner, checked});
                           }});
}

} // namespace UI
