/*
 * Handles what passes between this player and others: pushes from the server under "Friend", and
 * the requests for friend desks, gift coins and counts of news. Init hooks the module to the
 * router, the login and the main menu. Pushes of a request, an acceptance or a chat fire their
 * event, show a tip and then call CheckNewMsg, which sets NewMsgMark from counts that the server
 * gives. InviteBattleRooms ties the rest together: ReadLogin and InviteBattle add desks to it, and
 * OnInviteBattleRefuse takes them out.
 */
#include "social/model/FriendModule.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "platform/analytics/StatEvent.h"
#include "social/model/PlayerModule.h"
#include "social/screens/BattleDialog.h"
#include "social/screens/FriendChatBoard.h"
#include "table/screens/GameBoard.h"
#include "table/screens/WatchBoard.h"
#include "toolkit/Log.h"
#include "toolkit/Prefs.h"

namespace GameClient {

using namespace Toolkit;
using UI::CommonTip;

namespace {

/// Just before the running desk is taken up, so that a friend desk found again is this client's; see
/// docs/architecture.md.
constexpr int LoginPlace = 45;

template <class... Args>
void Tip(const QString& key, const Args&... args) {
    CommonTip::Show(LocalizedUtil::t(key, args...));
}

/// A time that a preference keeps as decimal text; 0 when it holds none.
qint64 StoredTime(const char* key) {
    // toLongLong gives 0 for text that is no number as well, so an unreadable preference counts as
    // no time at all.
    return Prefs::GetString(key, "0").toLongLong();
}

} // namespace

void FriendModule::Init(const JObject&, Callback<> cb) {
    NetworkModule& network = *Client::Ins->Network;
    // The router outlives the socket, so one registration serves every connection.
    network.Ws.Router.Register("Friend", this,
                               {{"OnRequest", &FriendModule::OnRequest},
                                {"OnInviteBattle", &FriendModule::OnInviteBattle},
                                {"OnInviteBattleRefuse", &FriendModule::OnInviteBattleRefuse},
                                {"OnRecvChat", &FriendModule::OnRecvChat},
                                {"OnAccept", &FriendModule::OnAccept},
                                {"onRefuse", &FriendModule::onRefuse},
                                {"OnReceiveCoin", &FriendModule::OnReceiveCoin}});
    network.LoginReaders.Add(LoginPlace, {this, [this](const LoginReply& login) { ReadLogin(login); }});
    // The mark is asked for after every sync and again whenever the main menu fires EvtFront, so
    // it does not depend on a push having arrived.
    network.OnSynced.Add(0, {this, [this] { CheckNewMsg(); }});
    UI::MainBoard::EvtFront.Register({this, [this] { CheckNewMsg(); }});
    cb();
}

// A reply without a desk, or with a desk whose id is no integer, adds nothing.
void FriendModule::ReadLogin(const LoginReply& login) {
    // The table that opens for a game found at the login must not take it for a stranger's friend desk.
    if (const std::optional<int> desk = login.Reply["desk"].OptObject()["id"].GetInt())
        InviteBattleRooms.insert(*desk);
}

void FriendModule::CheckNewMsg() {
    // Drops the answer to an earlier question. This stands before the login check so that an
    // answer still under way cannot light the mark again after it has been put out for a
    // logged-out player.
    _redPointQuestion.End();
    NetworkModule& network = *Client::Ins->Network;
    if (!network.IsLogin()) {
        NewMsgMark.ChangeNotify(false);
        return;
    }
    const JObject param{{"friend", StoredTime(Defines::SettingLastFriendQuery)},
                        {"chat", StoredTime(Defines::SettingLastChatQuery)}};
    const auto onCounts = [this](const RPCResp& resp) {
        // Read strictly: a reply that lacks a count lights nothing.
        const JObject counts = resp.Success() ? resp.Ret.OptObject() : JObject();
        // Wide enough that three int counts cannot overflow it.
        qint64 sum = 0;
        bool complete = resp.Success();
        for (const char* key : {"friend", "request", "chat"}) {
            // One missing count keeps the mark dark whatever the others say. A negative count is
            // taken as 0 so that it cannot cancel another: 0, 2 and -2 add up to 2 and light the
            // mark.
            const std::optional<int> count = counts[key].GetInt();
            complete = complete && count.has_value();
            sum += std::max(0, count.value_or(0));
        }
        NewMsgMark.ChangeNotify(complete && sum > 0);
    };
    // The reply is bound to _redPointQuestion rather than to the module, which is what lets the
    // End() above discard it.
    network.Req("Friend.RedPoint", param, {_redPointQuestion, onCounts}, {.block = false});
}

// The request goes out first; the desk is recorded, the fade started and the table opened only
// once a readable desk has come back.
void FriendModule::InviteBattle(int uid, bool isFriend, bool tipFirst) {
    // A player at a table or watching one has a game in front of him already.
    if (UI::GameBoard::Ins || UI::WatchBoard::Ins) {
        Tip(LString::UserInfoDialog_OnBattleClick);
        return;
    }
    StatEvent::好友_约战游戏好友.Trigger({{"是否好友", isFriend}});
    const auto onDesk = [this, tipFirst](const RPCResp& resp) {
        // A failed request ends here: no desk is recorded, no tip shown and no fade begun.
        if (!resp.Success())
            return;
        // Optional, so that the desk can be built inside the try and still be used after it.
        std::optional<Game::DeskInfo> desk;
        try {
            desk.emplace(resp.Ret.AsObject());
        } catch (const std::exception& error) {
            Log::Error("The friend desk cannot be read: {0}", QString::fromUtf8(error.what()));
            return;
        }
        // Has to come before the table is shown, because the table closes at once at a friend desk
        // that is not in this set.
        InviteBattleRooms.insert(desk->id);
        if (tipFirst)
            Tip(LString::USER_INFO_DIALOG_ON_BATTLE_CLICK);
        // The desk is captured by value, since the local one is gone when the fade calls back. The
        // tip appears once in either case: before the fade, or after the table has been shown.
        UI::Black::FadeOutIn(1, {this, [desk = *desk, tipFirst] {
                                     UI::GameBoard::Show(Game::GameInfo::OnlineBattle(), desk, std::nullopt);
                                     if (!tipFirst)
                                         Tip(LString::USER_INFO_DIALOG_ON_BATTLE_CLICK);
                                 }});
    };
    Client::Ins->Network->Req("Friend.InviteBattle", {{"uid", uid}}, {this, onDesk});
}

// The caller hears true only for a reply that carries the coins as an integer. A successful reply
// without them is logged and reported as false, and the purse stays as it was.
void FriendModule::ClaimGift(const QString& mailId, int senderId, Callback<bool> onDone) {
    // The server alone knows how many a day may be claimed, and refuses the one too many.
    const auto onClaim = [this, mailId, onDone](const RPCResp& resp) {
        // This is the new total, not the gain: with 500 coins held and a gift of 20, a reply of
        // 520 is stored as it is. Adding it would count the old coins twice.
        const std::optional<int> coins =
            resp.Success() ? resp.Ret.OptObject()["coin"].GetInt() : std::nullopt;
        if (resp.Success() && !coins)
            Log::Error("A claimed gift without the coins that it leaves: {0}", resp.Ret.ToJsonString());
        if (coins) {
            Tip(LString::Tip_LingQvChengGong);
            if (ItemInfo* purse = Client::Ins->Player->Me.Coin)
                purse->SetAmount(*coins, false);
            // Listeners learn of the claimed mail before the caller's onDone runs.
            EventOnGiftClaimed.Trigger(mailId);
        }
        onDone(coins.has_value());
    };
    Client::Ins->Network->Req("Friend.GetCoin", {{"id", mailId}, {"uid", senderId}}, {this, onClaim});
}

void FriendModule::OnRequest(const Push& push) {
    EventOnRequest.Trigger(push);
    Tip(LString::MOD_FRIEND_ON_REQUEST);
    // The counts are asked from the server rather than raised by one here, so the mark cannot
    // drift from what the server holds.
    CheckNewMsg();
}

void FriendModule::OnInviteBattle(const Push& push) {
    const JObject invitation = push.Params();
    // Called only for its check; the value is not kept. The dialog receives the invitation whole,
    // so a push without a desk or a user has to throw before it opens.
    Push::RequiredInt(invitation, "desk");
    if (!invitation["user"].GetObject())
        throw std::invalid_argument("An invitation names nobody");
    UI::BattleDialog::Show(invitation);
}

void FriendModule::OnInviteBattleRefuse(const Push& push) {
    // The desk leaves the set whether or not its table is open.
    const int desk = Push::RequiredInt(push.Params(), "desk");
    InviteBattleRooms.erase(desk);
    const UI::GameBoard* table = UI::GameBoard::Ins;
    // Only the table of the refused desk is closed. If desk 12 is refused while the player sits at
    // desk 15, the table stays and just the alert is shown.
    if (table && UI::GameBoard::Group && table->deskInfo && table->deskInfo->id == desk) {
        UI::ModMenu::Ins->BackTo(UI::GameBoard::Group);
        UI::ModMenu::Ins->Back(true);
    }
    UI::CommonDialog::Alert(LocalizedUtil::t(LString::MOD_FRIEND_ON_INVITE_BATTLE_REFUSE));
}

void FriendModule::OnRecvChat(const Push& push) {
    EventOnRecvChat.Trigger(push);
    // With the chat board open the tip is left out; the event above has been fired either way.
    if (!UI::FriendChatBoard::Ins)
        Tip(LString::MOD_FRIEND_ON_RECV_CHAT);
    CheckNewMsg();
}

void FriendModule::OnAccept(const Push& push) {
    EventOnAccept.Trigger(push);
    // A push without a name still gets its tip, with the name left empty.
    Tip(LString::MOD_FRIEND_ON_ACCEPT, push.Params()["name"].OptString(""));
    CheckNewMsg();
}

// Unlike an acceptance, a refusal fires no event and asks for no counts; the tip is all that comes
// of it.
void FriendModule::onRefuse(const Push& push) {
    Tip(LString::MOD_FRIEND_ON_REFUSE, push.Params()["name"].OptString(""));
}

// Passes the push on and changes no amount itself; coins are booked when ClaimGift succeeds.
void FriendModule::OnReceiveCoin(const Push& push) {
    EventOnReceiveCoin.Trigger(push);
}

} // namespace GameClient
