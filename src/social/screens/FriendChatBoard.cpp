/*
 * Runs a private chat with one player. Opening the board resets it, subscribes to pushed messages
 * and claimed gifts, and asks the server for the history. History, sent messages and pushes all go
 * through AddLine into _lines, which the caller then hands to the scroller, since AddLine itself
 * redraws nothing. Two values carry over between these paths: lastTime decides which lines get a
 * time stamp, and _seenUnanswered decides whether closing sends one more request.
 */
#include "social/screens/FriendChatBoard.h"

#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "shop/model/AdsModule.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/ChatLine.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<FriendChatBoard> qmlType("FriendChatBoard");

void FriendChatBoard::Show(const PlayerInfo& player) {
    const QString chat = Client::Ins->Config->TVMode ? "UI/FriendChatBoard_tv" : "UI/FriendChatBoard";
    ModMenu::Ins->Cover({"UI/TopPanel", chat}, Lumo::Args<FriendChatBoard>(player));
}

void FriendChatBoard::OnUIShowArgs(const PlayerInfo& shown) {
    player = shown;
    nickname->SetText(player.Name);
    // From 0, the first message of the history is further away than the idle time for any
    // present-day timestamp, so the conversation starts with a stamp.
    lastTime = 0;
    _seenUnanswered = false;
    _lines.clear();
    // Handing over the emptied list at once removes the former conversation, which would otherwise
    // stay on screen until the reply, or for good if the request fails.
    chatItemParent->SetDatas(_lines);
    FriendModule::EventOnRecvChat.Register(
        {this, [this](const FriendModule::Push& push) { OnRecvChat(push); }});
    FriendModule::EventOnGiftClaimed.Register({this, [this](const QString& id) { OnGiftClaimed(id); }});

    const auto onHistory = [this](const RPCResp& resp) {
        if (!resp.Success())
            return;
        // Stamps come from comparing neighbours, so this loop relies on the reply running from the
        // oldest message to the newest. Entries that are not objects are skipped.
        for (const JToken& message : resp.Ret.OptArray()) {
            if (const std::optional<JObject> object = message.GetObject())
                AddLine(object->Copy(), true);
        }
        chatItemParent->SetDatas(_lines);
        Toolkit::Delay(0.1, {this, [this] { MoveToBottom(); }});
    };
    Client::Ins->Network->Req("Friend.GetChatDetail", {{"uid", player.ID}}, {this, onHistory});
    Client::Ins->Ads->HideBanner();
}

void FriendChatBoard::OnUIResume(bool) {
    // Whatever covered the board may have brought a banner up, so it is hidden again on the way
    // back.
    Client::Ins->Ads->HideBanner();
}

// The server counts a line as read once its conversation is opened or answered. One that came while the
// conversation was open has been seen, so it is read once more on the way out, before the list behind asks
// for its counts.
void FriendChatBoard::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // Reading and resetting the flag in one step keeps a second close from asking again. The reply
    // is bound to the friend module, not to this closing board, and is ignored: the request counts
    // for what it does on the server.
    if (std::exchange(_seenUnanswered, false))
        Client::Ins->Network->Req("Friend.GetChatDetail", {{"uid", player.ID}},
                                  {Client::Ins->Friend, [](const RPCResp&) {}}, {.block = false});
}

void FriendChatBoard::AddLine(JObject message, bool tellTime) {
    const qint64 time = message["time"].OptLong();
    if (tellTime) {
        // The gap is measured from the previous message that told its time, stamped or not. If the
        // idle time were 300, messages at 1000, 1200 and 1400 after an opening at 0 would give
        // gaps of 1000, 200 and 200, so only the first is stamped, though the third comes 400
        // after that stamp.
        if (time - lastTime > Defines::ChatIdleTime)
            message[ChatLine::StampKey] = TimeUtil::FormatTime(time);
        lastTime = time;
    }
    const bool mine = message["me"].OptBool();
    message["avatar"] = mine ? Client::Ins->Player->Me.Avatar : player.Avatar;
    message["senderId"] = player.ID;
    _lines.push_back(message);
}

void FriendChatBoard::OnSendClick() {
    const QString text = input->Text();
    if (text.isEmpty()) {
        CommonTip::Show(LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_SEND_CLICK));
        return;
    }
    // A text of exactly the limit is still sent. QString counts UTF-16 units, so most emoji take
    // two or more.
    if (text.size() > Defines::ChatInputLimit) {
        CommonTip::Show(LocalizedUtil::t(LString::WATCH_CHAT_PANEL_ON_SEND_CLICK_1));
        return;
    }
    // The line is added only once the server has accepted it, and it is built from the reply
    // rather than from the typed text. After a failure the input keeps its text, so the player can
    // send it again.
    const auto onSent = [this](const RPCResp& resp) {
        if (!resp.Success())
            return;
        JObject message = resp.Ret.OptObject().Copy();
        // The server's time, as the history has it, else the device's.
        if (!message["time"].GetLong())
            message["time"] = TimeUtil::Timestamp();
        message["me"] = true;
        message["user"] = Client::Ins->Player->Me.ToJson();
        // The server takes a reply for having read what came before it.
        _seenUnanswered = false;
        input->SetText({});
        AddLine(message, true);
        chatItemParent->SetDatas(_lines);
        Toolkit::Delay(0.1, {this, [this] { MoveToBottom(); }});
    };
    Client::Ins->Network->Req("Friend.SendMsg", {{"uid", player.ID}, {"msg", text}}, {this, onSent});
}

// Pushes arrive here whoever wrote them. One from another player only raises a tip and never
// enters this conversation; a push without a user id reads as NoPlayer and is treated the same
// way.
void FriendChatBoard::OnRecvChat(const Tessel::RPC::RPCReq& push) {
    JObject message = push.Params().Copy();
    if (message["user"].OptObject()["id"].OptInt(PlayerInfo::NoPlayer) != player.ID) {
        CommonTip::Show(LocalizedUtil::t(LString::MOD_FRIEND_ON_RECV_CHAT));
        return;
    }
    // Only a message of the server's own is a mail.
    message["mail"] = message["type"].OptInt() == 1 && message["mail"].OptBool();
    // Set here whatever the push says, because AddLine picks the avatar by it.
    message["me"] = false;
    _seenUnanswered = true;
    // Pushed lines get no stamp and leave lastTime alone. With history ending at 1000, a push at
    // 1200 and a reply at 1400, the reply's gap is 400, not 200.
    AddLine(message, false);
    chatItemParent->SetDatas(_lines);
    Toolkit::Delay(0.1, {this, [this] { MoveToBottom(); }});
}

// Marks the line whose id is that of the claimed mail, so its gift shows as taken. An id that
// matches no line changes nothing in the list.
void FriendChatBoard::OnGiftClaimed(const QString& mailId) {
    for (JObject& line : _lines)
        if (line["id"].OptString() == mailId)
            line["rewarded"] = true;
    chatItemParent->Refresh();
}

void FriendChatBoard::MoveToBottom() {
    chatItemParent->ScrollToEnd();
}

} // namespace UI
