/*
 * Draws one time gift's slot and takes its reward. SetData looks the gift up and chooses between
 * waiting, taking and the video by its time state; the clock that Init starts calls it again when
 * the hour changes. OnGetClick and OnMissClick ask the gift for its reward in two ways, and both
 * end in Taken, which shows the item and redraws the slot.
 */
#include "rewards/screens/TimeGiftItem.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Services.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdService.h"
#include "shop/screens/GetItemDialog.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"
#include "toolkit/Time.h"

namespace UI {

using GameClient::Client;
using GameClient::TimeBoxTimeState;
using Toolkit::SetActive;

static const Toolkit::QmlType<TimeGiftItem> qmlType("TimeGiftItemBase");

void TimeGiftItem::Init(GameClient::TimeBoxType type) {
    _type = type;
    SetData();
    // The hour moves on while the page is open.
    _clock.End();
    // The previous clock is ended first, so a second Init does not leave two running. The check
    // runs every frame but redraws only on a new hour.
    Toolkit::EveryFrame({_clock, [this] {
                             if (Toolkit::Time::LocalNow().time().hour() != _hour)
                                 SetData();
                         }});
}

GameClient::TimeBoxItemInfo* TimeGiftItem::info() const {
    return Client::Ins->TimeBox->Info(_type);
}

void TimeGiftItem::SetData() {
    // Stored before the early return below; otherwise a slot without a gift would be redrawn every
    // frame.
    _hour = Toolkit::Time::LocalNow().time().hour();
    const GameClient::TimeBoxItemInfo* gift = info();
    if (!gift) {
        // Today's gifts are not known yet: the window from the table, and nothing to press.
        const auto row = Client::Ins->TimeBox->TimeBoxItemDic.find(_type);
        const bool known = row != Client::Ins->TimeBox->TimeBoxItemDic.end();
        timeLabel->SetText(known ? LocalizedUtil::t(LString::UI_TIMEGIFTITEM_SETDATA, row->second.StartTime,
                                                    row->second.EndTime)
                                 : QString());
        SetActive({getBtn, adBtn, objLight, sprRewarded->parentItem()}, false);
        SetActive(waitBtn, true);
        labWaitTip->SetText(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_SETDATA_2));
        sprIcon->SetSprite(sprIconClose);
        return;
    }
    const GameClient::TimeBoxItemData& data = gift->Data;
    const bool taken = gift->RewardState;
    timeLabel->SetText(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_SETDATA, data.StartTime, data.EndTime));
    TimeState = gift->GetState();
    SetActive(waitBtn, TimeState == TimeBoxTimeState::Before);
    labWaitTip->SetText(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_SETDATA_2));
    SetActive(getBtn, TimeState == TimeBoxTimeState::Under);
    SetActive(sprRewarded->parentItem(), taken);
    sprRewarded->SetGrey(taken);
    const GameClient::ClientConfig& config = *Client::Ins->Config;
    const bool videos = config.SupportIAA && !config.TVMode;
    SetActive(adBtn, !taken && TimeState == TimeBoxTimeState::After && videos);
    // Must follow the lines above, which hide waitBtn in the After state. An untaken gift past its
    // hours thus shows adBtn where videos are offered, and waitBtn with another tip where they are
    // not.
    if (!videos && TimeState == TimeBoxTimeState::After) {
        SetActive(waitBtn, true);
        labWaitTip->SetText(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_SETDATA_3));
    }
    sprIcon->SetSprite(taken ? sprIconOpen : sprIconClose);
    SetActive(objLight, TimeState == TimeBoxTimeState::Under && !taken);
}

void TimeGiftItem::OnGetClick() {
    GameClient::TimeBoxItemInfo* gift = info();
    if (!gift)
        return;
    // Asked of the gift at the press, because TimeState is only as fresh as the last redraw.
    if (gift->GetState() != TimeBoxTimeState::Under) {
        CommonTip::Show(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_ONGETCLICK));
        return;
    }
    gift->GetReward({this, [this](bool taken) { Taken(taken); }});
}

void TimeGiftItem::OnMissClick() {
    // Checked before the video, so that none is played while there is no gift to take.
    if (!info())
        return;
    Services::Ad->ShowVideo(true, {this, [this] {
                                       // Looked up again, since a query may have replaced the
                                       // record while the video played.
                                       if (GameClient::TimeBoxItemInfo* gift = info())
                                           gift->GetMissReward({this, [this](bool taken) { Taken(taken); }});
                                   }});
}

void TimeGiftItem::Taken(bool taken) {
    // A refused or failed claim leaves the slot as it is.
    if (!taken)
        return;
    const GameClient::TimeBoxItemInfo* gift = info();
    if (gift)
        GetItemDialog::Show(LocalizedUtil::t(LString::UI_TIMEGIFTITEM_ONGETCLICK_1), {gift->Data.ItemInfo});
    // Runs even when the record has gone, and the slot then falls back to waiting.
    SetData();
}

} // namespace UI
