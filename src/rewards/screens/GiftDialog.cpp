/*
 * Shows a timed coin gift and sends the request that takes it. Opening the dialog blanks the
 * labels and asks TimeBox for the gift; the answer goes to CheckDataAndShow, which fills giftTime
 * and coinNum, and OnGetClick then works from those two. A press is checked against the gift's
 * hours first and against an earlier taking second, both through TimeBox, before the server is
 * asked.
 */
#include "rewards/screens/GiftDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/MenuEntry.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdsModule.h"
#include "social/model/ItemModule.h"
#include "toolkit/Guard.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<GiftDialog> qmlType("GiftDialog");
static const MenuEntry menuEntry({.Name = "gift",
                                  .Place = MenuPlace::Offers,
                                  .Order = 30,
                                  .Key = "MAIN_BOARD_GIFT",
                                  .Icon = "gift",
                                  .Open = [] { GiftDialog::Show(); },
                                  .Badge = "UI/GiftButtonGlow"});

void GiftDialog::Show() {
    ModMenu::Ins->Overlay(UINames);
}

// giftTime and coinNum are cleared before the request goes out, so a reopened dialog neither shows
// nor takes the previous gift while it waits, and an answer that came at once would not be wiped.
void GiftDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    giftTime.reset();
    coinNum = 0;
    timeLabel->SetText({});
    coinLabel->SetText({});
    getLabel->SetText(LocalizedUtil::t(LString::RewardDialog_NormalBtn_Label));
    Toolkit::SetActive({lunchObj, dinnerObj}, false);
    TimeBox::GetCurGiftTime({this, [this](const GiftTime& time) { CheckDataAndShow(time); }});
    Client::Ins->Ads->ShowBanner("");
}

void GiftDialog::OnUIClose() {
    Client::Ins->Ads->HideBanner();
    UIBehaviour::OnUIClose();
}

void GiftDialog::CheckDataAndShow(const GiftTime& time) {
    giftTime = time;
    // Hours are not padded: 9 and 11 give "9:00-11:00".
    timeLabel->SetText(QString("%1:00-%2:00").arg(time.StartTime).arg(time.EndTime));
    coinNum = time.Num;
    coinLabel->SetText("+" + QString::number(coinNum));
    Toolkit::SetActive(lunchObj, time.GiftType == GiftType::Middle);
    Toolkit::SetActive(dinnerObj, time.GiftType == GiftType::Evening);
    // CheckGifted is true while the gift can still be taken, so false picks the rewarded text;
    // OnGetClick reads it the same way.
    getLabel->SetText(LocalizedUtil::t(TimeBox::CheckGifted(time.GiftType)
                                           ? LString::RewardDialog_NormalBtn_Label
                                           : LString::RewardDialog_NormalBtn_Label_Rewarded));
}

void GiftDialog::OnGetClick() {
    // Before the state has come there is nothing to take.
    if (!giftTime)
        return;
    if (!TimeBox::CheckInGiftTime(giftTime->GiftType)) {
        CommonTip::Show(LocalizedUtil::t(LString::Not_In_Gift_Time));
        return;
    }
    if (!TimeBox::CheckGifted(giftTime->GiftType)) {
        CommonTip::Show(LocalizedUtil::t(LString::Tip_AlreadyGet));
        return;
    }
    // Copied now, as reopening the dialog would reset coinNum before the reply comes.
    const int shown = coinNum;
    Client::Ins->Network->Req(
        "Gift.Gift", JObject{{"type", int(giftTime->GiftType)}},
        {this, [this, shown](const GameClient::RPCResp& resp) {
             // A failed reply leaves the dialog open, so the player can press again.
             if (!resp.Success())
                 return;
             // The coins' new total, so that they reach the bag.
             Toolkit::Guard([&] { Client::Ins->Item->SetAmount(resp.Ret.AsObject()); }, "Gift.Gift");
             CommonTip::Show(LocalizedUtil::t(LString::UI_GIFTDIALOG_ONGETCLICK, shown));
             TimeBox::RefreshGiftData();
             Close();
         }});
}

} // namespace UI
