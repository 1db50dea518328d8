/*
 * Draws one day's cell of the sign-in cycle and plays the mark that appears on signing. SetShow
 * builds the whole cell from a SignInfo and can run again on the same cell, so it also undoes what
 * an earlier call or tween may have left. The picture is a fixed box, a skin's thumbnail, or the
 * item's own sprite with an optional frame. ShowSignTween switches only the signed look and needs
 * no new data.
 */
#include "rewards/screens/DailySignItem.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "shop/model/VipModule.h"
#include "social/model/SkinType.h"
#include "social/model/SpriteData.h"
#include "social/screens/SkinPictures.h"
#include "toolkit/QmlType.h"
#include "toolkit/Sequence.h"

namespace UI {

using GameClient::ItemType;
using Toolkit::SetActive;

static const Toolkit::QmlType<DailySignItem> qmlType("DailySignItemBase");

void DailySignItem::SetShow(const GameClient::SignInfo& info) {
    Info = info;
    _tween.End();
    // A tween begins at scale 0, so one ended early could leave the mark too small.
    signFlag->setScale(1);
    SetActive({grayBg, signFlag}, info.Signed);
    SetActive(normalBg, !info.Signed);
    SetActive(countLabel, !info.Signed);
    // Marks the current day only until today is signed.
    SetActive(selectBg, info.cur && !info.todaySigned);
    dayLabel->SetText(LocalizedUtil::t(LString::DAILYSIGNITEM_SETSHOW, info.Day));

    // An entry must carry its item, even on the box day, because the pointer is followed before
    // the day is looked at.
    const GameClient::ItemData& item = *info.Info.Data;
    // Removes the box's tint, which would otherwise colour an ordinary item shown later in the
    // same cell.
    iconSpr->SetTint({});
    if (info.Day == GameClient::SignItemInfo::Days) {
        iconSpr->SetSprite(boxSprite);
        iconSpr->SetTint(boxTint);
        SetActive(iconSpr, true);
        // Must come after the general switches above, which turn the count on for an unsigned day;
        // the box shows no count.
        SetActive({textureBroad, sprFrame, countLabel}, false);
    } else {
        if (IsSkin(item)) {
            SetActive(sprFrame, false);
            SetSkinIcon(item);
        } else {
            SetActive(iconSpr, true);
            SetActive(textureBroad, false);
            const Toolkit::Sprite frame = item.FrameData ? item.FrameData->Load() : Toolkit::Sprite();
            sprFrame->SetSprite(frame);
            // An item without a frame gives an empty sprite, and the frame is then hidden.
            SetActive(sprFrame, bool(frame));
            iconSpr->SetSprite(item.SpriteData ? item.SpriteData->Load() : Toolkit::Sprite());
        }
        countLabel->SetText("x" + QString::number(info.Info.Amount));
    }

    const bool vip = GameClient::Client::Ins->VIP->IsVip();
    SetActive(VipTip, vip && info.Day != GameClient::SignItemInfo::Days);
    // The extra is half the amount: 100 shows as "x100" with "+50" beside it.
    if (vip)
        labVipReward->SetText("+" + QString::number(info.Info.Amount / 2));
}

// Leaves the same parts visible as SetShow does for a signed day, so a later redraw changes
// nothing.
void DailySignItem::ShowSignTween() {
    _tween.End();
    SetActive({grayBg, signFlag}, true);
    SetActive({selectBg, normalBg, countLabel}, false);
    signFlag->setScale(0);
    Toolkit::Sequence(_tween).Scale(signFlag, 1, 1);
}

bool DailySignItem::IsSkin(const GameClient::ItemData& item) {
    return item.ItemType == ItemType::BackgroundSkin || item.ItemType == ItemType::ChessSkin ||
           item.ItemType == ItemType::PieceSkin;
}

void DailySignItem::SetSkinIcon(const GameClient::ItemData& item) {
    const GameClient::SkinType slot = GameClient::SlotOf(item.ItemType);
    const Toolkit::Sprite picture = SkinPictures::Thumbnail(slot, item.ID);
    const bool board = slot == GameClient::SkinType::Chessboard;
    if (board)
        textureBroad->SetSprite(picture);
    else
        iconSpr->SetSprite(picture);
    // Just one of the two pictures stays on, so a cell that held another kind of skin does not
    // keep showing it.
    SetActive(iconSpr, !board);
    SetActive(textureBroad, board);
}

} // namespace UI
