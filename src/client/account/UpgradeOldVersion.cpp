#include "client/account/UpgradeOldVersion.h"

#include "BuildSettings.h"
#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "client/net/NetworkModule.h"
#include "framework/store/MD5Util.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"
#include "toolkit/Prefs.h"

#include <QHostAddress>
#include <QUrl>

namespace GameClient {

using Tessel::Security::MD5Util;
using Tessel::Security::PrefstoreAES;
namespace Log = Toolkit::Log;

namespace {

/// After the player's own record and bag, so that the coins and the puzzles are there to add to.
constexpr int LoginPlace = 60;
/// Above the main menu's other questions: it came first, at the start.
constexpr int DialogPlace = 50;

constexpr char UpgradedKey[] = "OldImport2";
constexpr char MergedKey[] = "OldAccountImport";

constexpr char UdidKey[] = "localUdid";
constexpr char CoinsKey[] = "coinsnum";
constexpr char ClearedKey[] = "playover";
constexpr char NickNameKey[] = "localNickName";
constexpr char AccountKey[] = "localAccount";
constexpr char PasswordKey[] = "localPassword";

/// The old app had this many puzzles, 90 in each of its chapters, which are ours from chapter 2 on.
constexpr int OldLevels = 540;
constexpr int OldChapterSize = 90;
constexpr int FirstOldChapter = 2;

QString StoredName(const QString& key) {
    return MD5Util::GetMD5(key);
}

/// How many puzzles the old app had cleared one after another from the first.
int ClearedInARow() {
    int cleared = 0;
    while (cleared < OldLevels && UpgradeOldVersion::GetInt(ClearedKey + QString::number(cleared), -1) >= 1)
        ++cleared;
    return cleared;
}

/// The cleared puzzles by chapter: full chapters, then the one begun, also when none of it is.
JObject ChaptersOf(int cleared) {
    JObject chapters;
    const int full = cleared / OldChapterSize;
    for (int chapter = 0; chapter < full; ++chapter)
        chapters.Add(QString::number(FirstOldChapter + chapter), OldChapterSize);
    chapters.Add(QString::number(FirstOldChapter + full), cleared % OldChapterSize);
    return chapters;
}

/// Once the account is merged or will never be, nothing needs the old password any more.
void SettleAccount() {
    PrefstoreAES::SetBool(MergedKey, true);
    Toolkit::Prefs::DeleteKey(StoredName(PasswordKey));
}

} // namespace

UpgradeOldVersion::UpgradeOldVersion() {
    Client::Ins->Network->LoginReaders.Add(LoginPlace,
                                           {this, [this](const LoginReply& login) { OnLogin(login); }});
    UI::MainBoard::DialogsByOrder.Add(DialogPlace, {this, [this] { AskToMerge(); }});
}

void UpgradeOldVersion::AskToMerge() {
    if (!NeedMergeAccount() || std::exchange(_asked, true))
        return;
    UI::CommonDialog::Confirm(LocalizedUtil::t(LString::confirm_merge), {this, [this] { AgreeToMerge(); }},
                              {this, [] { DeclineMerge(); }});
}

bool UpgradeOldVersion::HasOldData() {
    return Toolkit::Prefs::HasKey(StoredName(UdidKey));
}

bool UpgradeOldVersion::NeedUpgrade() {
    return HasOldData() && !PrefstoreAES::GetBool(UpgradedKey);
}

bool UpgradeOldVersion::NeedMergeAccount() {
    return HasOldData() && !PrefstoreAES::GetBool(MergedKey);
}

QString UpgradeOldVersion::Account() {
    return GetString(AccountKey);
}

QString UpgradeOldVersion::Password() {
    return GetString(PasswordKey);
}

QString UpgradeOldVersion::GetBase64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

std::optional<QString> UpgradeOldVersion::ParseBase64(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return QString::fromUtf8(*decoded);
}

QString UpgradeOldVersion::GetString(const QString& key, const QString& defaultValue) {
    const QString name = StoredName(key);
    if (!Toolkit::Prefs::HasKey(name))
        return defaultValue;
    const std::optional<QString> text = ParseBase64(Toolkit::Prefs::GetString(name));
    if (!text) {
        Log::Info("The old value of {0} is no Base64", key);
        return defaultValue;
    }
    return QString(*text).remove(QString::fromLatin1(BuildSettings::KEY_SAVE_CODE));
}

int UpgradeOldVersion::GetInt(const QString& key, int defaultValue) {
    bool isNumber = false;
    const int value = GetString(key, QString::number(defaultValue)).trimmed().toInt(&isNumber);
    return isNumber ? value : defaultValue;
}

bool UpgradeOldVersion::MaySendSecrets(const QString& socketUrl) {
    const QUrl url(socketUrl);
    if (url.scheme() == "wss")
        return true;
    const QString host = url.host();
    return host.compare("localhost", Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

void UpgradeOldVersion::OnLogin(const LoginReply& login) {
    if (!login.LoggedIn)
        return;
    Upgrade();
    MergeAccount({});
}

// Everything goes to the server, which adds the coins once for each player; the marker waits for its answer.
void UpgradeOldVersion::Upgrade() {
    if (!NeedUpgrade() || _upgrading || !Client::Ins->Network->IsLogin())
        return;
    Log::Info("开始导入旧版本");

    const int coins = GetInt(CoinsKey);
    Log::Info("旧版本金币 {0}", coins);
    const int cleared = ClearedInARow();
    Log::Info("旧版本残局闯关数 {0}", cleared);
    PlayerModule& player = *Client::Ins->Player;
    if (cleared > 0) {
        PlayerModule::TakeFurtherChapters(player.UnlockedEndGame, ChaptersOf(cleared));
        player.SaveUnlockedEndGame(true);
    }

    JArray counters;
    if (const ItemData* coin = Client::Ins->Item->FindItemByType(ItemType::Coin); coin && coins > 0)
        counters.Add(JObject{{"id", coin->ID}, {"amount", coins}});
    _upgrading = true;
    const auto onMerged = [this](const RPCResp& resp) {
        if (!resp.Success()) {
            _upgrading = false;
            return;
        }
        Client::Ins->Bag->InitInfo(resp.Ret.OptObject());
        TakeName(GetString(NickNameKey).trimmed());
    };
    Client::Ins->Network->Req("User.MergeLocalItem", {{"param", counters}}, {this, onMerged});
}

void UpgradeOldVersion::TakeName(const QString& name) {
    Log::Info("旧版本昵称 {0}", name);
    if (name.isEmpty()) {
        FinishUpgrade();
        return;
    }
    const auto onNamed = [this](const RPCResp& resp) {
        // A name that the server refuses stays refused, so only a lost answer asks again.
        if (!resp.Success() && resp.IsNetErr) {
            _upgrading = false;
            return;
        }
        if (const QString kept = resp.Ret["name"].OptString(); !kept.isEmpty()) {
            Client::Ins->Player->Me.Name = kept;
            Client::Ins->Player->SaveMyInfo();
        }
        FinishUpgrade();
    };
    Client::Ins->Network->Req("User.MergeLocalName", {{"name", name}}, {this, onNamed});
}

void UpgradeOldVersion::FinishUpgrade() {
    _upgrading = false;
    PrefstoreAES::SetBool(UpgradedKey, true);
}

void UpgradeOldVersion::AgreeToMerge() {
    _agreed = true;
    NetworkModule& network = *Client::Ins->Network;
    if (network.IsLogin())
        MergeAccount({});
    else
        network.LoginGame(true);
}

void UpgradeOldVersion::DeclineMerge() {
    SettleAccount();
}

void UpgradeOldVersion::MergeAccount(Toolkit::Callback<bool> onDone) {
    if (!NeedMergeAccount()) {
        onDone(true);
        return;
    }
    if (!_agreed || _merging) {
        onDone(false);
        return;
    }
    const QString account = Account();
    const QString password = Password();
    const bool byAccount =
        !account.isEmpty() && !password.isEmpty() && MaySendSecrets(Client::Ins->Network->Ws.URL);
    const JObject params =
        byAccount ? JObject{{"account", account}, {"pwd", password}} : JObject{{"udid", GetString(UdidKey)}};
    Log::Info("开始合并账号 {0}", account);
    _merging = true;
    Client::Ins->Network->Req("User.Merge", params, {this, [this, account, onDone](const RPCResp& resp) {
                                                         _merging = false;
                                                         if (resp.Success()) {
                                                             Log::Info("合并成功 {0}", account);
                                                             OnMerged(resp.Ret.OptObject());
                                                         }
                                                         onDone(resp.Success());
                                                     }});
}

// The server answers with the player after the merge, which holds the better of both; so does the device.
void UpgradeOldVersion::OnMerged(const JObject& reply) {
    UI::CommonTip::Show(LocalizedUtil::t(LString::USER_RETURN_DIALOG_ON_BIND_CLICK_2));
    PlayerModule& player = *Client::Ins->Player;
    player.Me.RScore = reply["rScore"].OptInt(player.Me.RScore.value_or(0));
    player.Me.Name = reply["name"].OptString(player.Me.Name);
    player.Me.NScore = reply["nScore"].OptInt(player.Me.NScore.value_or(0));
    PlayerModule::TakeFurtherChapters(player.UnlockedEndGame, reply["endGame"].OptObject());
    player.SaveUnlockedEndGame(true);
    player.SaveMyInfo();
    SettleAccount();
}

} // namespace GameClient
