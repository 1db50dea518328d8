/*
 * Fills one wheel slot from its prize record, keeping a copy in Info.
 */
#include "rewards/screens/LuckyTurnItem.h"

#include "social/model/SpriteData.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<LuckyTurnItem> qmlType("LuckyTurnItemBase");

void LuckyTurnItem::Init(const GameClient::LuckyTurnItemInfo& info) {
    Info = info;
    // The slot's own icon wins over the item's; with neither, an empty sprite replaces what an
    // earlier Init left.
    const GameClient::SpriteData* icon = info.Icon            ? info.Icon
                                         : info.ItemInfo.Data ? info.ItemInfo.Data->SpriteData
                                                              : nullptr;
    sprIcon->SetSprite(icon ? icon->Load() : Toolkit::Sprite());
    labAmount->SetText("x" + QString::number(info.ItemInfo.Amount));
}

} // namespace UI
