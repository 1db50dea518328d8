#pragma once

#include "client/core/BaseModule.h"

namespace GameClient {

/// Gets what proves to the game server who the player is, or nothing when that could not be had.
using OnLoginData = Toolkit::Callback<std::optional<JObject>>;

/// Obtains the account data for the game server's login: from the account service when the
/// configuration has `UseKeru`, otherwise from the Java side.
class LoginModule : public BaseModule {
public:
    /// With the account service, `cb` waits until the stored account has been tried.
    void Init(const JObject& db, Toolkit::Callback<> cb) override;

    /// With the account service this opens its screen, and `cb` waits until that closes.
    void Login(bool isAuto, OnLoginData cb);
    /// Only asks the Java side, whose event "User.Logout" leads to `DoLogout`.
    void Logout();
    void DoLogout();
    void OpenUserCenter();

    /// For the next login to the game server, which clears it.
    std::optional<JObject> LoginData;

private:
    void LogInStoredAccount(Toolkit::Callback<> cb);
    void OfferBindingOnceConnected();

    Toolkit::Lifetime _bindingOffer{this};
};

} // namespace GameClient
