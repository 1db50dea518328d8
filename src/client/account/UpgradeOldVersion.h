#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

#include <QString>

namespace GameClient {

struct LoginReply;

/// What the older app of the game left in the device's plain preference store: its coins, cleared puzzles
/// and nickname, taken over once, and its local account, merged into the player's once he has agreed.
///
/// The old app hashed every key with MD5 and stored each value as the Base64 of a fixed prefix and the
/// value's text; numbers as decimal text, booleans as 0 and 1.
class UpgradeOldVersion : public Toolkit::Owning {
public:
    /// Joins the login: the data is taken over at the first login that can send, because the coins go to
    /// the server; the account follows after every login, once the player has said yes. The question is
    /// put when the main menu opens, once connected, where it cannot be covered.
    UpgradeOldVersion();

    /// The old app ran on this device.
    static bool HasOldData();
    /// The old data has not been taken over yet.
    static bool NeedUpgrade();
    /// The player has not been asked yet, or agreed and the merge has not succeeded.
    static bool NeedMergeAccount();

    /// Takes the coins, cleared puzzles and nickname over; needs a login. Marked done only once the server
    /// has answered, so a failure tries again at the next login.
    void Upgrade();
    /// The player's answer to the question whether the old account should be merged.
    void AgreeToMerge();
    static void DeclineMerge();
    /// Merges the old account into the player's, when the player has agreed. `onDone(success)` always.
    void MergeAccount(Toolkit::Callback<bool> onDone);

    static QString Account();
    static QString Password();
    /// Only a secure socket, or one to this machine, may carry the old password.
    static bool MaySendSecrets(const QString& socketUrl);

    /// The old store's value for a key: its default when missing or unreadable, and without any copy of
    /// the prefix, wherever it stands.
    static QString GetString(const QString& key, const QString& defaultValue = {});
    static int GetInt(const QString& key, int defaultValue = 0);
    static QString GetBase64(const QString& text);
    /// Nothing when the text is not Base64.
    static std::optional<QString> ParseBase64(const QString& text);

private:
    void OnLogin(const LoginReply& login);
    void AskToMerge();
    void TakeName(const QString& name);
    void FinishUpgrade();
    void OnMerged(const JObject& reply);

    bool _asked = false;
    bool _agreed = false;
    bool _upgrading = false;
    bool _merging = false;
};

} // namespace GameClient
