/*
 * Shows one reward in a cell, as either a skin or an ordinary item. Both entry points, `Fill` for
 * lists and `SetItemIconData` for direct callers, leave the cell unchanged when there is nothing
 * to show. `SetData` picks the layout from the item's type, and since a cell can be filled again,
 * it also clears or hides what the new item lacks.
 */
#include "shop/screens/CommonItemIcon.h"

#include "framework/text/Localization.h"
#include "shop/screens/ShopSkinItem.h"
#include "social/model/SpriteData.h"
#include "social/screens/SkinViewDialog.h"

namespace UI {

using namespace GameClient;
using Tessel::Localization::LanguageEnum;
using Tessel::Localization::Localization;

static const Toolkit::QmlType<CommonItemIcon> qmlType("CommonItemIconBase");

void CommonItemIcon::Fill(const std::optional<ItemInfo>& info) {
    if (info)
        SetData(*info);
}

void CommonItemIcon::SetItemIconData(const ItemInfo* info) {
    if (info)
        SetRow(*info);
}

bool CommonItemIcon::IsSkin() const {
    return Info && SlotOf(Info->ItemType) != SkinType::None;
}

void CommonItemIcon::SetData(const ItemInfo& info) {
    // Must come before `IsSkin`, which reads `Info`.
    Info = info.Data;
    const bool skin = IsSkin();
    Toolkit::SetActive(goSkin, skin);
    Toolkit::SetActive(goItem, !skin);
    if (!Info) {
        // An item that this client does not know: its amount, without a picture.
        sprIcon->SetSprite({});
        Toolkit::SetActive(sprFrame, false);
        labAmount->SetText("x" + QString::number(info.Amount));
        return;
    }
    if (skin) {
        // Both pictures are set, so that a cell that showed another skin keeps none of it.
        sprSkin->SetSprite({});
        rawSkin->SetSprite({});
        ShopSkinItem::SetSkinIcon(sprSkin, rawSkin, SlotOf(Info->ItemType), Info->ID);
        const LanguageEnum language = Localization::Language();
        const bool chinese = language == LanguageEnum::zh || language == LanguageEnum::zht;
        // Switches the parent, so whatever surrounds the label goes with it.
        Toolkit::SetActive(labTitle->parentItem(), chinese);
        labTitle->SetText("◆ " + Info->Name + " ◆");
        return;
    }
    Toolkit::SetActive(sprFrame, Info->FrameData != nullptr);
    if (Info->FrameData)
        sprFrame->SetSprite(Info->FrameData->Load());
    // An empty sprite removes the picture of an earlier item when this one has none.
    sprIcon->SetSprite(Info->SpriteData ? Info->SpriteData->Load() : Toolkit::Sprite());
    labAmount->SetText("x" + QString::number(info.Amount));
}

void CommonItemIcon::OnShowSkinClick() {
    // `IsSkin` is false for a null `Info`, so the dereference below needs no check of its own.
    if (IsSkin())
        SkinViewDialog::Show(*Info);
}

} // namespace UI
