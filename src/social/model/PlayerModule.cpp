/*
 * Keeps the player's own record, puzzle progress and login state. Init starts as the guest with
 * the progress stored on the device and registers for logins, syncs and the main menu's dialogs. A
 * login runs through ApplyLogin, which settles whose progress is stored, merges it with the
 * server's, fills the bag and then asks for the merge of old counters, whose answer releases the
 * rewards. Until the end of ApplyLogin, ID is the new account while Me.ID is still the former one,
 * and the steps between depend on that difference.
 */
#include "social/model/PlayerModule.h"

#include "client/core/DateTimeExt.h"
#include "client/core/Defines.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/SkinModule.h"
#include "social/screens/ChangeNickDialog.h"
#include "social/screens/LocationDialog.h"
#include "toolkit/Time.h"

namespace GameClient {

using Tessel::Security::PrefstoreAES;
namespace Log = Toolkit::Log;

namespace {

/// The account that the stored progress belongs to. `Me` cannot tell: every run starts as the guest.
constexpr char EndGameOwnerKey[] = "EndGameOwner";

// Also used for an account whose login reply has no avatar.
constexpr int GuestAvatar = 2;

/// After the seasons and the VIP time, before the desk; see docs/architecture.md.
constexpr int LoginPlace = 40;
// Where the main menu's questions stand among the dialogs that it opens; the later one is above.
constexpr int LocationPlace = 10;
// At 40 against 10 for the location, the question for a name lies above the one for a place when
// both are open.
constexpr int NewAccountPlace = 40;

bool HasSameMembers(const JObject& left, const JObject& right) {
    // With equal counts, finding every left member on the right is enough. {"a":1} against
    // {"a":1,"b":2} fails on the count, {"a":1} against {"b":1} on the member.
    return left.Count() == right.Count() &&
           std::ranges::all_of(left, [&](const JToken& member) { return member == right[member.Name()]; });
}

} // namespace

void PlayerModule::Init(const JObject&, Toolkit::Callback<> cb) {
    ReadMyInfo();
    UnlockedEndGame = JObject::OptParse(PrefstoreAES::GetString(Defines::SettingEndGame));
    _showLocalTip = PrefstoreAES::GetBool(Defines::SettingLocalTip, true);
    LoginOut = false;

    NetworkModule& network = *Client::Ins->Network;
    network.LoginReaders.Add(LoginPlace, {this, [this](const LoginReply& login) { ReadLogin(login); }});
    network.OnSynced.Add(0, {this, [this] { TellOfChatBan(); }});
    UI::MainBoard::DialogsByOrder.Add(LocationPlace, {this, [this] { CheckLocation(); }});
    UI::MainBoard::DialogsByOrder.Add(NewAccountPlace, {this, [this] { CheckNewAccount(); }});
    cb();
}

void PlayerModule::ReadLogin(const LoginReply& login) {
    // Only an actual login brings in account data; the flags below are set in either case.
    if (login.LoggedIn)
        ApplyLogin(login.Reply);
    LoginOut = false;
    IsFirstLog = login.First;
    IsDeskValid = login.Reply["desk"].IsValid();
    // Told once connected, or the main menu that the connection opens would cover it.
    if (login.First)
        _chatBanToTell = login.Reply["forbidSpeak"].OptLong();
}

void PlayerModule::TellOfChatBan() {
    // Taking the time out leaves 0, so the notice comes once. 0 lies in the past, which also
    // covers a player who has no ban.
    const qint64 until = std::exchange(_chatBanToTell, 0);
    if (Toolkit::Time::UnixSeconds() >= until)
        return;
    const QString date = DateTimeExt::ToDateTime(until).toString("yyyy/MM/dd");
    UI::CommonDialog::Alert(LocalizedUtil::t(LString::NetworkModule_OnLogin_forbidSpeak, date));
}

void PlayerModule::ReadMyInfo() {
    MeInfo guest;
    guest.ID = PlayerInfo::NoPlayer;
    guest.Name = LocalizedUtil::t(LString::MOD_PLAYER_READ_MINE);
    guest.Avatar = GuestAvatar;
    guest.RScore = guest.NScore = guest.SScore = 0;
    SetMe(guest);
}

void PlayerModule::SetMe(MeInfo me) {
    Me = std::move(me);
    SaveMyInfo();
}

void PlayerModule::ApplyLogin(const JObject& reply) {
    RemoveAdv = reply["removeAdv"].OptLong();
    today = Today(reply["today"].OptObject());
    _local = reply["location"].OptString();
    ID = reply["id"].AsInt();
    // A reply that does not mention it keeps the earlier value, so a question not yet asked is not
    // lost to a second login.
    newAccount = reply["newAccount"].OptBool(newAccount);

    // With no stored owner this falls back to Me.ID, which is -1 for the guest. So 7 stored and 9
    // logging in drops the progress of 7; 7 logging in again keeps it; and progress with no owner
    // yet is kept and merged into the account.
    const int formerId = PrefstoreAES::GetInt(EndGameOwnerKey, Me.ID);
    if (formerId >= 0 && formerId != ID)
        ForgetAccount(formerId);
    PrefstoreAES::SetInt(EndGameOwnerKey, ID);
    MergeEndGame(reply["endGame"].OptObject());

    // The order matters: the bag is filled, then Me binds its entries, and only then is the merge
    // sent, whose callback pays into Me.Coin.
    Client::Ins->Bag->InitInfo(reply["bag"].OptObject());
    Me.InitInfo();
    // Rewards wait for the merge because its reply brings a new bag, which would replace coins
    // paid earlier. The login reply is captured by value, as the callback may run after this
    // method has returned.
    Client::Ins->Item->MergeLocalItemInfo({this, [this, reply](bool merged) {
                                               if (!merged)
                                                   return;
                                               GrantLoginRewards(reply);
                                               if (const JObject skins = reply["currentSkin"].OptObject();
                                                   !skins.IsEmpty())
                                                   Client::Ins->Skin->InitInfo(skins);
                                           }});

    // Set only now because MergeEndGame reads a negative Me.ID as the sign that a guest is logging
    // in.
    Me.ID = ID;
    Me.Name = reply["name"].AsString();
    Me.Avatar = reply["avatar"].IsValid() ? JToken(reply["avatar"]) : GuestAvatar;
    SaveMyInfo();
}

void PlayerModule::ForgetAccount(int formerId) {
    Log::Info("账号切换 {0} -> {1}", formerId, ID);
    UnlockedEndGame = JObject();
    // Stored without an upload, or the emptied progress would be sent for the account that is just
    // logging in.
    SaveUnlockedEndGame(false);
    Me.RScore = Me.NScore = Me.SScore = 0;
    Client::Ins->Bag->Reset();
    Client::Ins->Skin->Reset();
}

// Keeps the higher number for each chapter and tells whether anything was raised. Progress
// {"a":5,"b":2} with {"a":3,"b":4,"c":1} becomes {"a":5,"b":4,"c":1}. Members that are not numbers
// are skipped.
bool PlayerModule::TakeFurtherChapters(JObject& progress, const JObject& other) {
    bool changed = false;
    for (const JToken& chapter : other) {
        const std::optional<int> known = progress[chapter.Name()].GetInt();
        if (chapter.IsNumber() && (!known || chapter.AsInt() > *known)) {
            progress.Add(chapter.Name(), chapter.AsInt());
            changed = true;
        }
    }
    return changed;
}

// Another account's progress is gone by now, so the merge gives the server's and uploads nothing.
void PlayerModule::MergeEndGame(const JObject& server) {
    const bool changed = TakeFurtherChapters(UnlockedEndGame, server);
    const bool wasGuest = Me.ID < 0;
    // A guest's progress may be ahead without the server's raising anything: 5 here against 3
    // there leaves changed false, yet the 5 has to be sent.
    if (changed || wasGuest) {
        SaveUnlockedEndGame(false);
        // Given the server's copy to compare with, this sends only if the merged progress differs
        // from it.
        UploadEndGame(server);
    }
}

void PlayerModule::GrantLoginRewards(const JObject& reply) {
    // A reply without a reward gives 0, which ChangeAmount turns down, so nothing is uploaded.
    Me.Coin->ChangeAmount(reply["coinReward"].OptInt(), true);

    const std::optional<int> compensation = reply["rewardCoin"].GetInt();
    if (!compensation)
        return;
    Log::Info("额外补偿金币 {0}", *compensation);

    // Until the server has the coins it must go on owing them.
    const OnDone settle{this, [](bool stored) {
                            if (stored)
                                Client::Ins->Network->Req("User.ClearRewardCoin");
                        }};
    // ChangeAmount refuses 0 without calling back, so an owed amount of 0 is settled directly. A
    // missing amount has already returned above.
    if (*compensation == 0)
        settle(true);
    else
        Me.Coin->ChangeAmount(*compensation, true, settle);
}

void PlayerModule::SaveUnlockedEndGame(bool upload) const {
    // The device's copy is written first and in any case; the upload is extra and does nothing
    // when logged out.
    PrefstoreAES::SetString(Defines::SettingEndGame, UnlockedEndGame.ToString());
    if (upload)
        UploadEndGame();
}

// Without something to compare with, the progress is sent whenever the player is logged in.
void PlayerModule::UploadEndGame(const std::optional<JObject>& compare) const {
    if (compare && HasSameMembers(UnlockedEndGame, *compare))
        return;
    // The request gets its own copy, so later progress does not alter what is being sent.
    if (Client::Ins->Network->IsLogin())
        Client::Ins->Network->Req("User.UploadEndGame", {{"info", UnlockedEndGame.Copy()}}, {},
                                  {.block = false});
}

void PlayerModule::UploadLocal() const {
    if (Client::Ins->Network->IsLogin())
        Client::Ins->Network->Req("User.UploadLocal", {{"local", Local()}}, {}, {.block = false});
}

void PlayerModule::CheckLocation() const {
    using Tessel::Localization::Localization;
    // Asks only in Chinese, only while the place is still the whole country, and only if the
    // player has not turned the question off.
    if (Localization::Language() == Tessel::Localization::LanguageEnum::zh && Local() == "全国" &&
        _showLocalTip)
        UI::LocationDialog::Show();
}

void PlayerModule::CheckNewAccount() {
    // Asked once: a later login of the run, which says nothing of it, is no new account.
    if (std::exchange(newAccount, false))
        UI::ChangeNickDialog::Show(Me.Name);
}

void PlayerModule::ChangeLocal(const QString& province, const QString& city) {
    // The two names are kept as one text with a bar between them, "province|city", and the same
    // text is uploaded.
    SetLocal(province + "|" + city);
    UploadLocal();
}

void PlayerModule::SetShowLocalTip(bool show) {
    // The preference is written only when the value really changes.
    if (std::exchange(_showLocalTip, show) != show)
        PrefstoreAES::SetBool(Defines::SettingLocalTip, show);
}

} // namespace GameClient
