#pragma once

#include "client/account/LoginModule.h"
#include "framework/store/WebRequest.h"

namespace GameClient {

/// The client of the account service: user names and passwords, visitors, and the binding of an
/// identity card. Each request answers once, and has told the player why in a tip if it failed.
class TolvoLogin {
public:
    /// The type of login, as the game server knows it.
    static constexpr char TOLVO_NAME[] = "keru";
    static constexpr char TOLVO_VERSION[] = "1000000";

    // Keys of the enciphered preferences.
    static constexpr char TOLVO_USERNAME[] = "Tolvo_Username";
    static constexpr char TOLVO_PASSWORD[] = "Tolvo_Password";
    static constexpr char TOLVO_USERAGREE[] = "Tolvo_UserAgree";

    // These outlast a restart, until `Reset`.
    static inline QString AppID;
    static inline QString OpenID;
    static inline QString Token;
    static inline bool isBindCard = false;

    static void SetAppID(const QString& appID) { AppID = appID; }
    /// Forgets the login, but not what is stored.
    static void Reset();

    /// The account that last logged in on this device.
    static QString Username();
    static QString Password();
    static bool UserAgree();
    static void SetUsername(const QString& username);
    static void SetPassword(const QString& password);
    static void SetUserAgree(bool agree);

    /// The note on the players' age that a television must show.
    static QString LoginTip();

    // The addresses of the service's pages.
    static QString TERMS_URL();
    static QString PRIVACY_URL();
    static QString UserAgreement() { return TERMS_URL(); }
    static QString FindPassword();

    /// Logs the stored account in; without one it answers at once.
    static void AutoLogin(OnLoginData cb);
    /// Logs in as this device's visitor.
    static void QuickLogin(OnLoginData cb);
    static void Login(const QString& username, const QString& password, OnLoginData cb);
    static void Register(const QString& username, const QString& password, OnLoginData cb);
    static void BindCard(const QString& cardName, const QString& cardID, Toolkit::Callback<bool> cb);

    /// In the browser; on a television, as a code for a phone to scan.
    static void OpenUserCenter();

    /// Takes the account of a login's reply as the current one, and gives its data for the game server.
    static std::optional<JObject> RequestCallback(const QString& error,
                                                  const Tessel::Http::WebRequest& response);

private:
    /// Adds the fields that every kind of login carries.
    static void RequestAccount(const QString& operation, const QString& path, JObject fields, OnLoginData cb);

    static inline int _latestLogin = 0;
};

} // namespace GameClient
