/*
 * Shows a player's card from a fresh server record and carries out the actions on it. Show fetches
 * the record through GetUserInfo and opens the card with it; OnUIShowArgs keeps it in player and
 * fills the side for oneself or for another, then the figures common to both. One's own data also
 * lives in PlayerModule's Me: FillMine writes the record into it, and OnUIResume reads name and
 * avatar back from it. The friend and follow buttons obey the flags in player, which the click
 * handlers change only after a successful reply.
 */
#include "social/screens/UserInfoDialog.h"

#include "client/account/LoginModule.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "client/menu/MainBoard.h"
#include "client/menu/settings/SettingDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AvatarManager.h"
#include "online/screens/ScoreRuleDialog.h"
#include "platform/analytics/StatEvent.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/ShopItemData.h"
#include "shop/model/ShopModule.h"
#include "shop/model/VipModule.h"
#include "shop/screens/CDKeyDialog.h"
#include "shop/screens/MallBoard.h"
#include "social/model/BagModule.h"
#include "social/model/FriendModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/ChangeAvatarDialog.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/FriendChatBoard.h"
#include "social/screens/InformDialog.h"
#include "social/screens/LocationDialog.h"
#include "table/screens/HistoryDialog.h"
#include "toolkit/Log.h"

namespace UI {

using namespace GameClient;
using Toolkit::SetActive;

static const Toolkit::QmlType<UserInfoDialog> qmlType("UserInfoDialog");

namespace {

void Tip(const QString& text) {
    CommonTip::Show(text);
}

/// The name of a score's rank with the score, or a dash without one.
QString ScoreLine(std::optional<int> score, QString (*nameOf)(int)) {
    // Presence decides, not value, so a score of 0 still shows as its rank's name followed by (0).
    return score ? Toolkit::Format("{0} ({1})", nameOf(*score), *score) : QString("—");
}

// Sends an action that needs only a player's id. A failed reply never reaches onSuccess, so the
// callers' flags and buttons stay as they were.
void Request(const QString& action, int uid, Toolkit::Owner owner, std::function<void()> onSuccess) {
    Client::Ins->Network->Req(action, {{"uid", uid}}, {owner, [onSuccess](const RPCResp& resp) {
                                                           if (resp.Success())
                                                               onSuccess();
                                                       }});
}

} // namespace

void UserInfoDialog::GetUserInfo(int id, OnRecord onDone) {
    const auto onReply = [onDone](const RPCResp& resp) {
        if (!resp.Success())
            return;
        // A successful reply can still lack a player, so it must be an object with a usable id
        // before it becomes a record; otherwise it is logged and onDone is not called.
        if (const std::optional<JObject> record = resp.Ret.GetObject(); record && (*record)["id"].GetInt())
            onDone(FullPlayerInfo(*record));
        else
            Toolkit::Log::Error("A player's record without the player: {0}", resp.Ret.ToJsonString());
    };
    // The reply belongs to the Friend module, not to a card, because this static method also runs
    // before a card exists.
    Client::Ins->Network->Req("User.GetUserInfo", {{"id", id}}, {Client::Ins->Friend, onReply});
}

void UserInfoDialog::Show(const PlayerInfo& player) {
    GetUserInfo(
        player.ID,
        {Client::Ins->Friend, [](const FullPlayerInfo& record) {
             ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/UserInfoDialog"}, Lumo::Args<UserInfoDialog>(record));
         }});
}

bool UserInfoDialog::IsMine() const {
    return player.ID == Client::Ins->Player->Me.ID;
}

void UserInfoDialog::OnUIShowArgs(const FullPlayerInfo& record) {
    // Stored first, because IsMine and the fill methods read player rather than the argument.
    player = record;
    nameLabel->SetText(player.Name);
    AvatarManager::SetAvatarForImage(avatar, player.Avatar);
    SetActive(goVip, IsMine());
    // Each kind sets every part that the other kind changes, since a card may be shown again.
    if (IsMine())
        FillMine();
    else
        FillOther();
    FillFigures();
    // Only zh counts here; under zht the location stays hidden even on one's own card.
    const bool chinese =
        Tessel::Localization::Localization::Language() == Tessel::Localization::LanguageEnum::zh;
    SetActive(location, IsMine() && chinese);
    locationLabel->SetText(Client::Ins->Player->Local());
    ModMenu::Ins->ShowBanner();
}

void UserInfoDialog::FillMine() {
    PlayerModule& players = *Client::Ins->Player;
    // A reference into PlayerModule: the fresh name, avatar and scores must land there before
    // SaveMyInfo runs, and OnUIResume later reads from it.
    MeInfo& me = players.Me;
    me.Name = player.Name;
    me.Avatar = player.Avatar;
    me.NScore = player.NScore;
    me.RScore = player.RScore;
    players.SaveMyInfo();

    idLabel->SetText(QString::number(me.ID));
    SetActive({ownID, meBtn}, true);
    SetActive({status, otherID, otherBtn, informBtn}, false);
    // A picture from another account cannot be changed here, nor the name that came with it.
    const bool builtInAvatar = !me.Avatar.IsString();
    SetActive({changeNick, changeAvatar}, builtInAvatar);
    SetActive(redPoint, MainBoard::showFeedbackPoint);

    const VipModule& vip = *Client::Ins->VIP;
    if (std::exchange(_vip, vip.IsVip()) != _vip)
        emit vipChanged();
    labVipDay->SetText(_vip ? LocalizedUtil::t(LString::UI_USERINFODIALOH_VIP_1, vip.RemainDayTime())
                            : LocalizedUtil::t(LString::UI_USERINFODIALOH_VIP_2));
}

void UserInfoDialog::FillOther() {
    SetActive({ownID, meBtn, changeNick, changeAvatar}, false);
    SetActive({status, otherID, otherBtn, informBtn}, true);
    statusLabel->SetText(LocalizedUtil::t(player.Status ? LString::PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS
                                                        : LString::PLAYER_ICON_ITEM_SET_DATA_SHOW_STATUS_1));
    otherIDLabel->SetText(QString::number(player.ID));
    ShowFriendship();
}

// Leaves one button of each pair visible. It runs when another's card is filled and again after a
// friend is removed or a follow changes, so a handler need only flip its flag and call this.
void UserInfoDialog::ShowFriendship() {
    SetActive(addFriendBtn, !player.Friend);
    SetActive(removeFriendBtn, player.Friend);
    SetActive(followBtn, !player.Follow);
    SetActive(unFollowBtn, player.Follow);
}

void UserInfoDialog::FillFigures() {
    gameStatusLabel->SetText(
        LocalizedUtil::t(LString::UserInfoDialog_statis, player.Win, player.Lose, player.Draw));
    escapeRateLabel->SetText(QString::number(player.EscapeRate()) + "%");
    winRateLabel->SetText(QString::number(player.WinRate()) + "%");
    // A place counts from 1; with 0 or less a text stands in for the number.
    rankLabel->SetText(player.RankIndex > 0 ? QString::number(player.RankIndex)
                                            : LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_UI_SHOW));
    endGameLabel->SetText(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_UI_SHOW_1, player.EndGame));
    fansLabel->SetText(QString::number(player.Fans));
    rScoreLabel->SetText(ScoreLine(player.RScore, Defines::GetRankNameByScore));
    nScoreLabel->SetText(ScoreLine(player.NScore, Defines::GetScoreNameByScore));
}

// A dialog opened from the card may have changed the name, avatar or location, so they are taken
// again from PlayerModule. They are copied into player as well, since that record is handed on,
// for instance to HistoryDialog. The figures are left alone.
void UserInfoDialog::OnUIResume(bool) {
    if (IsMine()) {
        const MeInfo& me = Client::Ins->Player->Me;
        player.Name = me.Name;
        player.Avatar = me.Avatar;
        nameLabel->SetText(me.Name);
        AvatarManager::SetAvatarForImage(avatar, me.Avatar);
    }
    locationLabel->SetText(Client::Ins->Player->Local());
}

void UserInfoDialog::OnUIClose() {
    ModMenu::Ins->HideBanner();
}

// One's own card

void UserInfoDialog::OnChangeNickClick() {
    const ItemInfo* cards = Client::Ins->Bag->AcquireItemInfo(ItemType::ChangeNameCard);
    if (cards && cards->Amount > 0)
        ChangeNickDialog::Show(Client::Ins->Player->Me.Name);
    else
        OfferRenameCard();
}

// The card costs bamboo. Only the card is bought: the purchase brings nothing else.
void UserInfoDialog::OfferRenameCard() {
    // The entry is kept as a plain pointer through the question and the purchase, so it has to
    // stay in place until both are over.
    const ShopItemData* offer = Client::Ins->Shop->GetPropByType(ItemType::ChangeNameCard);
    if (!offer)
        return;
    const auto buy = [offer] {
        const ItemInfo* bamboo = Client::Ins->Player->Me.Bamboo;
        // Compared here so that too little bamboo leads to the mall instead of a purchase: at a
        // price of 60, holding 59 opens the bamboo tab and holding 60 buys.
        if (!bamboo || bamboo->Amount < offer->CurrencyAmount) {
            MallBoard::Show(MallBoard::PayTab, MallBoard::BambooTab);
            return;
        }
        // Owned by the player module, not by the card, so the purchase is still announced and the
        // rename dialog still opens if the card has been closed meanwhile.
        offer->Buy(
            {Client::Ins->Player, [offer](bool bought) {
                 if (!bought)
                     return;
                 // Looked up only now, after the purchase; a missing item or entry is shown as 0.
                 const ItemInfo* cards = offer->Item ? offer->Item->MyInfo() : nullptr;
                 Tip(LocalizedUtil::t(LString::UI_SHOPPROPITEM_ONBUYCLICK_1, cards ? cards->Amount : 0));
                 ChangeNickDialog::Show(Client::Ins->Player->Me.Name);
             }});
    };
    CommonDialog::Show(LocalizedUtil::t(LString::Tip_RenameCardNotEnough),
                       LocalizedUtil::t(LString::Tip_SpendBambooGetRenameCard, offer->CurrencyAmount),
                       LocalizedUtil::t(LString::COMMON_DIALOG),
                       LocalizedUtil::t(LString::MOD_NETWORK_START_2), {this, buy}, {}, true);
}

void UserInfoDialog::OnAvatarClick() {
    if (IsMine() && !Client::Ins->Player->Me.Avatar.IsString())
        ChangeAvatarDialog::Show();
}

void UserInfoDialog::OnResetGameRecordClick() {
    const ItemInfo* cards = Client::Ins->Bag->AcquireItemInfo(ItemType::ResetCard);
    if (!cards || cards->Amount <= 0) {
        Tip(LocalizedUtil::t(LString::UI_USE_RESET_CARD));
        return;
    }
    CommonDialog::Confirm(
        LocalizedUtil::t(LString::UI_USERINFODIALOG_ONRESETGAMERECORDCLICK),
        {this, [this] {
             // Looked up again, because the bag may have changed while the question stood open.
             ItemInfo* card = Client::Ins->Bag->AcquireItemInfo(ItemType::ResetCard);
             if (!card)
                 return;
             card->Use(1, {}, {this, [this](bool used) {
                                   if (!used)
                                       return;
                                   Tip(LocalizedUtil::t(LString::UI_USERINFODIALOG_ONRESETGAMERECORDCLICK_1));
                                   // The figures on the card are out of date now, so the record is
                                   // fetched anew and the whole card refilled. If the fetch fails,
                                   // the old figures stay.
                                   GetUserInfo(player.ID, {this, [this](const FullPlayerInfo& record) {
                                                               OnUIShowArgs(record);
                                                           }});
                               }});
         }});
}

void UserInfoDialog::OnLocationClick() {
    LocationDialog::Show();
}

void UserInfoDialog::OnReportClick() {
    Client::Ins->Native->OpenNativeView(Client::Ins->Config->FeedbackURL());
    SetActive(redPoint, false);
    // The flag is static and outlives the card; without this the next FillMine would show the
    // point again.
    MainBoard::showFeedbackPoint = false;
}

void UserInfoDialog::OnUserCenterClick() {
    Client::Ins->Native->OpenUserCenter();
}

void UserInfoDialog::OnRedeemCodeClick() {
    CDKeyDialog::Show();
}

void UserInfoDialog::OnSettingClick() {
    SettingDialog::Show();
}

void UserInfoDialog::OnLogoutClick() {
    Client::Ins->Login->Logout();
}

void UserInfoDialog::OnRankRuleClick() {
    ScoreRuleDialog::Show(1);
}

void UserInfoDialog::OnScoreRuleClick() {
    ScoreRuleDialog::Show(2);
}

// Another's

void UserInfoDialog::OnAddFriendClick() {
    // This only asks: player.Friend stays false, so the add button remains until a later record
    // says otherwise.
    Request("Friend.Request", player.ID, this, [] {
        Tip(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_ADD_FRIEND_CLICK));
        StatEvent::好友_申请加好友.Trigger();
    });
}

void UserInfoDialog::OnRemoveFriendClick() {
    const auto remove = [this] {
        Request("Friend.Delete", player.ID, this, [this] {
            Tip(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK_1));
            player.Friend = false;
            ShowFriendship();
            // There may be no board; one that exists is told to refresh, as its rows may still
            // hold the removed friend.
            if (FriendBoard::Ins)
                FriendBoard::Ins->RefreshReqOrFriend();
            StatEvent::好友_删除好友.Trigger();
        });
    };
    CommonDialog::Show({}, LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_REMOVE_FRIEND_CLICK),
                       LocalizedUtil::t(LString::COMMON_DIALOG),
                       LocalizedUtil::t(LString::MOD_NETWORK_START_2), {this, remove}, {}, true);
}

void UserInfoDialog::OnFollowClick() {
    Request("Follow.Follow", player.ID, this, [this] {
        Tip(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_FOLLOW_CLICK));
        player.Follow = true;
        ShowFriendship();
        StatEvent::好友_关注用户.Trigger();
    });
}

void UserInfoDialog::OnUnFollowClick() {
    Request("Follow.UnFollow", player.ID, this, [this] {
        Tip(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_UN_FOLLOW_CLICK));
        player.Follow = false;
        ShowFriendship();
        StatEvent::好友_取关用户.Trigger();
    });
}

void UserInfoDialog::OnChatClick() {
    // Only friends can be talked to; for others there is a tip. OnRemoveFriendClick clears the
    // flag, so the same card stops opening the chat at once.
    if (player.Friend)
        FriendChatBoard::Show(player);
    else
        Tip(LocalizedUtil::t(LString::USER_INFO_DIALOG_ON_CHAT_CLICK));
}

void UserInfoDialog::OnBattleClick() {
    Client::Ins->Friend->InviteBattle(player.ID, player.Friend, true);
}

void UserInfoDialog::OnHistoryClick() {
    HistoryDialog::Show(player);
}

void UserInfoDialog::OnInformClick() {
    InformDialog::Show(player.ID);
}

} // namespace UI
