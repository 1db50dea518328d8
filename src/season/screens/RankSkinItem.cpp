/*
 * Draws one skin by handing its two images to ShopSkinItem, which the reward items of the guide
 * use too.
 */
#include "season/screens/RankSkinItem.h"

#include "shop/screens/ShopSkinItem.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<RankSkinItem> qmlType("RankSkinItemBase");

void RankSkinItem::SetItem(GameClient::SkinType type, int skinId) {
    ShopSkinItem::SetSkinIcon(skinIcon, boardIcon, type, skinId);
}

} // namespace UI
