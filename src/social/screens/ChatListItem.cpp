/*
 * Fills a conversation's row from its JSON and passes the presses on: the row opens the chat with
 * its player, and the remove button asks the current ChatListBoard to close the conversation. Edit
 * mode is read from that board at each fill, so a change of it shows only once the rows are filled
 * again.
 */
#include "social/screens/ChatListItem.h"

#include "client/core/TimeUtil.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "social/screens/ChatListBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "toolkit/Log.h"

namespace UI {

static const Toolkit::QmlType<ChatListItem> qmlType("ChatListItemBase");

void ChatListItem::Fill(const JObject& conversation) {
    player->SetDataBasic(GameClient::PlayerInfo(conversation));
    const JObject last = conversation["msg"].OptObject();
    timeLabel->SetText(TimeUtil::TimeSpan(last["time"].OptLong()));
    const std::optional<QString> text = last["msg"].GetString();
    const std::optional<int> coins = last["extra"].OptObject()["coin"].GetInt();
    // Both are needed: a mail without a coin amount falls through to its plain text.
    if (conversation["mail"].OptBool() && coins) {
        // A gift: its amount is the mail's own, not the digits of its text.
        msgLabel->SetText(LocalizedUtil::t(LString::Chat_List_BOARD_Item_TXT, *coins));
    } else if (text) {
        msgLabel->SetText(*text);
    } else {
        Toolkit::Log::Error("A conversation whose last message is no text: {0}", conversation.ToString());
        msgLabel->SetText({});
    }
    removeBtn->setVisible(ChatListBoard::Ins && ChatListBoard::Ins->editMode);
    // Three unread messages are passed as 3; zero or less becomes -1, so that the badge never gets
    // a 0.
    redPoint->SetText(conversation["unread"].OptInt() > 0 ? conversation["unread"].OptInt() : -1);
}

void ChatListItem::OnClick() {
    FriendChatBoard::Show(GameClient::PlayerInfo(Data()));
}

void ChatListItem::OnRemoveClick() {
    if (ChatListBoard::Ins)
        ChatListBoard::Ins->Remove(Data()["id"].OptInt());
}

} // namespace UI
