/*
 * Draws one online gift box and takes its reward on a press. Init stores an index rather than a
 * box, and Info looks it up afresh in the module's list for each redraw and press, so no box
 * pointer is kept between them. SetData turns the box's state into texts, sprite and effects;
 * OnGetRewardClick asks the box for its reward and redraws once it is taken.
 */
#include "rewards/screens/OnlineGiftBox.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/screens/GetItemDialog.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;
using GameClient::OnlineGiftState;
using Toolkit::SetActive;

static const Toolkit::QmlType<OnlineGiftBox> qmlType("OnlineGiftBoxBase");

void OnlineGiftBox::Init(int index) {
    _index = index;
    SetData();
}

// Null when the index is outside the list; SetData then hides the item, and a press does nothing.
GameClient::OnlineBoxInfo* OnlineGiftBox::Info() const {
    const auto& boxes = Client::Ins->OnlineGift->BoxInfos;
    return _index >= 0 && _index < int(boxes.size()) ? boxes[_index].get() : nullptr;
}

void OnlineGiftBox::SetData() {
    const GameClient::OnlineBoxInfo* box = Info();
    SetActive(this, box);
    if (!box)
        return;
    _state = box->GetState();
    emit boxStateChanged();
    const bool open = _state == OnlineGiftState::Rewarding;
    // A Time of 600 shows as 10.
    labTime->SetText(QString::number(box->Time / 60));
    labState->SetText(LocalizedUtil::t(_state == OnlineGiftState::Rewarded
                                           ? LString::ONLINE_GIFT_STATE_Rewarded
                                       : open ? LString::ONLINE_GIFT_STATE_Rewarding
                                              : LString::ONLINE_GIFT_STATE_UnComplete));
    SetActive(objLight, open);
    sprIcon->SetSprite(box->Rewarded ? sprOpen : sprClose);
    SetActive(objLizi, open);
    UiTweener->setEnabled(open);
    // Set upright by hand, since the tweener is now off and may have stopped partway through a
    // turn.
    if (!open)
        UiTweener->setRotation(0);
}

void OnlineGiftBox::OnGetRewardClick() {
    GameClient::OnlineBoxInfo* box = Info();
    if (!box)
        return;
    // Asked of the box again, because _state is only as fresh as the last SetData.
    switch (box->GetState()) {
    case OnlineGiftState::Rewarded:
        CommonTip::Show(LocalizedUtil::t(LString::UI_CommonTip_Rewarded));
        return;
    case OnlineGiftState::UnComplete:
        CommonTip::Show(LocalizedUtil::t(LString::UI_CommonTip_WaitForTime));
        return;
    default:
        break;
    }
    // What was offered is kept now: a list that comes meanwhile does not change what the player is told.
    const std::vector<GameClient::ItemInfo> offered = box->Rewards;
    box->GetReward({this, [this, offered](bool taken, bool isRandom, int randomId) {
                        if (!taken)
                            return;
                        std::vector<GameClient::ItemInfo> shown = offered;
                        // randomId counts from 1: an id of 3 shows offered[2] alone.
                        if (isRandom)
                            shown = {offered.at(randomId - 1)};
                        GetItemDialog::Show(LocalizedUtil::t(LString::UI_CommonTip_Get), shown);
                        SetData();
                        UiTweener->setRotation(0);
                    }});
}

} // namespace UI
