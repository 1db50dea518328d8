/*
 * Loads the conversations from the server into dataList and hands them to the scroller, whose rows
 * read editMode back through Ins. Showing, resuming and closing a conversation all end in Refresh,
 * which also leaves edit mode. A load that succeeds stores the time of the query, and FriendBoard
 * sends that same stored time when it asks for the count on its message badge.
 */
#include "social/screens/ChatListBoard.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/core/TimeUtil.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "shop/model/AdsModule.h"
#include "toolkit/Log.h"
#include "toolkit/Prefs.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ChatListBoard> qmlType("ChatListBoard");

void ChatListBoard::Show() {
    ModMenu::Ins->Cover({"UI/TopPanel", "UI/ChatListBoard"});
}

void ChatListBoard::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    Refresh();
    Client::Ins->Ads->HideBanner();
}

void ChatListBoard::OnUIResume(bool) {
    Refresh();
    Client::Ins->Ads->HideBanner();
}

void ChatListBoard::Refresh() {
    editBtn->setVisible(false);
    editMode = false;
    editLabel->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_1));
    loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_2), LoadingItem::Loading);
    // Drops the answer to an earlier load, so that of two quick refreshes the later one alone
    // fills the board.
    _list.End();
    // Read before the request goes out, since a successful answer overwrites it. With nothing
    // stored, "0" is sent as 0.
    const qint64 since = Toolkit::Prefs::GetString(Defines::SettingLastChatQuery, "0").toLongLong();
    const auto onList = [this](const RPCResp& resp) {
        if (!resp.Success()) {
            loading->SetText(LocalizedUtil::t(LString::BOOK_BOARD_REFRESH_LIST), LoadingItem::Failed);
            return;
        }
        Toolkit::Prefs::SetString(Defines::SettingLastChatQuery, QString::number(TimeUtil::Timestamp()));
        dataList.clear();
        for (const JToken& item : resp.Ret.OptArray()) {
            const std::optional<JObject> conversation = item.GetObject();
            // Remove finds a conversation by its id, so a row whose id is missing, 0 or negative
            // is logged and left out.
            if (conversation && (*conversation)["id"].GetInt().value_or(0) > 0)
                dataList.push_back(*conversation);
            else
                Toolkit::Log::Error("A conversation without the player is left out: {0}",
                                    item.ToJsonString());
        }
        // An empty list empties the view, so that a conversation just closed does not stay.
        msgScroll->SetDatas(dataList);
        editBtn->setVisible(!dataList.empty());
        if (dataList.empty())
            loading->SetText(LocalizedUtil::t(LString::CHAT_LIST_BOARD_REFRESH_3), LoadingItem::Empty);
        else
            loading->SetText(std::nullopt);
    };
    Client::Ins->Network->Req("Friend.GetChatListNew", {{"chat", since}}, {_list, onList});
}

void ChatListBoard::OnEditClick() {
    editMode = !editMode;
    editLabel->SetText(
        LocalizedUtil::t(editMode ? LString::CHAT_LIST_BOARD_REFRESH : LString::CHAT_LIST_BOARD_REFRESH_1));
    // Rows look at editMode only while they are filled, so they are filled again to show or hide
    // their remove buttons.
    msgScroll->Refresh();
}

void ChatListBoard::Remove(int uid) {
    // Bound to the board and not to _list, so that a Refresh in the meantime does not drop this
    // answer.
    Client::Ins->Network->Req(
        "Friend.CloseChat", {{"uid", uid}},
        {this, [this, uid](const RPCResp& resp) {
             if (!resp.Success())
                 return;
             // The row goes at once from the copy held here; the Refresh after it then loads the
             // server's own list.
             std::erase_if(dataList, [uid](const JObject& row) { return row["id"].OptInt() == uid; });
             msgScroll->SetDatas(dataList);
             Refresh();
         }});
}

} // namespace UI
