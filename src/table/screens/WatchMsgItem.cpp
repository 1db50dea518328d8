#include "table/screens/WatchMsgItem.h"

#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/media/AvatarManager.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "social/model/FriendModule.h"
#include "toolkit/Log.h"

namespace UI {

static const Toolkit::QmlType<WatchMsgItem> qmlType("WatchMsgItem");

void WatchMsgItem::SetData(const JObject& data) {
    // A claim that a recycled line began must not mark the message that it shows now.
    EndOwnedWork();
    msg->SetText(data["msg"].OptString());
    isNotify = data["mail"].OptBool();
    fromMe = data["me"].OptBool();
    msgId = data["id"].OptString();
    senderId = data["senderId"].OptInt();
    emit lineChanged();
    // Only a built-in picture: a chat line names no address to fetch.
    if (avatar)
        AvatarManager::SetAvatarForImage(avatar, data["avatar"].OptInt());
    if (nickname)
        nickname->SetText(data["user"].OptObject()["name"].OptString());
    Toolkit::SetActive(FromSystem, isNotify);
    Toolkit::SetActive(FromPlayer, !isNotify);

    // The amount is the gift's own, not whatever digits its text holds.
    const std::optional<int> coins = data["extra"].OptObject()["coin"].GetInt();
    if (count) {
        count->SetText(coins ? LocalizedUtil::t(LString::Chat_List_BOARD_Item_TXT, *coins) : QString());
        count->setVisible(isNotify && coins);
    }
    // Only its addressee can claim a gift.
    if (getCoin)
        getCoin->setVisible(isNotify && !fromMe && coins && !msgId.isEmpty());
    ShowClaimed(data["rewarded"].OptBool());
}

void WatchMsgItem::ShowClaimed(bool claimed) {
    if (getCoin)
        VelaGrey::SetBtnDisableGrey(getCoin, !claimed);
    if (getCoinText)
        getCoinText->SetText(
            LocalizedUtil::t(claimed ? LString::DailySignDialog_Center_SignItem_SignedFlag_Text
                                     : LString::SeasonSettlementDialog_BtnLayout_btn1_Button_Text));
}

void WatchMsgItem::OnGetCoinClick() {
    if (msgId.isEmpty() || senderId == 0) {
        Toolkit::Log::Error("不能领取不存在的铜币");
        return;
    }
    // The server counts the claims of the day, and refuses the one too many.
    GameClient::Client::Ins->Friend->ClaimGift(msgId, senderId, {this, [this](bool claimed) {
                                                                     if (claimed)
                                                                         ShowClaimed(true);
                                                                 }});
}

} // namespace UI
