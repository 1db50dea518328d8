#pragma once

#include "client/core/BaseModule.h"
#include "social/model/MeInfo.h"
#include "social/model/Today.h"

namespace GameClient {

struct LoginReply;

/// The signed-in player: own record, puzzle progress, and the ways to pay and earn outside the shop.
class PlayerModule : public BaseModule {
public:
    using OnDone = Toolkit::Callback<bool>;

    static inline const ClientEvent EventMineInfoChanged;
    // Not fired from here: a currency announces its changes through `ItemData::OnAmountChange`.
    static inline const ClientEvent EventCoinChanged;
    static inline const ClientEvent EventBambooChanged;

    void Init(const JObject& db, Toolkit::Callback<> cb) override;

    /// Takes all that a login reply with a token says of the player, the puzzles, the bag and the skins,
    /// after forgetting those of another account. The rewards and the skins follow when the item merge
    /// has answered. Call it once requests can be sent. Throws when "id" or "name" is missing.
    void ApplyLogin(const JObject& reply);

    /// Makes `Me` the guest.
    void ReadMyInfo();
    void SetMe(MeInfo me);
    /// Announces a change of `Me`. The server is what stores it.
    void SaveMyInfo() const { EventMineInfoChanged.Trigger(); }

    void SaveUnlockedEndGame(bool upload) const;
    /// Takes into `progress` each chapter in which `other` is further on. False when there was none.
    static bool TakeFurtherChapters(JObject& progress, const JObject& other);
    /// Sends nothing when the progress equals `compare`, the server's copy.
    void UploadEndGame(const std::optional<JObject>& compare = std::nullopt) const;

    /// Province and city, joined by "|"; "全国" while none is set.
    QString Local() const { return _local.isEmpty() ? "全国" : _local; }
    void SetLocal(const QString& local) { _local = local; }
    void UploadLocal() const;
    /// Keeps and uploads the player's choice of province and city.
    void ChangeLocal(const QString& province, const QString& city);
    /// Whether the main menu may still ask for the location by itself.
    bool ShowLocalTip() const { return _showLocalTip; }
    void SetShowLocalTip(bool show);

    /// Whether the player can pay. A TV has nowhere to get coins, so there a shortfall gets a tip and
    /// no answer.
    void CheckCoin(int cost, OnDone onDone) const;
    /// Pays, once logged in; a login that fails gives no answer. With `getByAd` a player who is short is
    /// offered a video; skipping it gives no answer.
    void CostCoin(int cost, OnDone onDone, bool getByAd);
    /// False only before the first login, when there is no purse to add to.
    bool AddCoinByAd(int reward);
    void GetAdBamboo();
    void GetTurnReward();

    /// The guest until the first login.
    MeInfo Me;
    /// Empty until the first login.
    Today today;
    /// Chapter number → how far the player has come in it.
    JObject UnlockedEndGame;
    /// Seconds left without adverts.
    qint64 RemoveAdv = 0;
    /// The account of the last login.
    int ID = 0;
    bool newAccount = false;
    /// The player has logged out on purpose.
    bool LoginOut = false;
    /// The last login was the first of this run, not a reconnect.
    bool IsFirstLog = false;
    /// The last login found an unfinished game.
    bool IsDeskValid = false;

private:
    void ReadLogin(const LoginReply& login);
    void TellOfChatBan();
    /// The main menu's questions: a Chinese player's place, asked once, and a new player's name.
    void CheckLocation() const;
    void CheckNewAccount();
    void ForgetAccount(int formerId);
    void MergeEndGame(const JObject& server);
    void GrantLoginRewards(const JObject& reply);

    bool CanPay(int cost) const { return (Me.Coin ? Me.Coin->Amount : 0) >= cost; }
    void Spend(int cost, OnDone onDone, bool getByAd);
    bool TryPay(int cost);
    void OfferVideo(int cost, OnDone onDone);

    QString _local;
    bool _showLocalTip = true;
    /// The end of a chat ban that the first login found, until the player has been told.
    qint64 _chatBanToTell = 0;
};

} // namespace GameClient
