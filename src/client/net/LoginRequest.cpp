/*
 * Picks the login action from what the client holds and puts the parameters common to all three
 * beneath the ones that name the player.
 */
#include "client/net/LoginRequest.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/TimeUtil.h"
#include "framework/text/Localization.h"
#include "platform/bridge/NativeModule.h"
#include "social/model/PlayerModule.h"

namespace GameClient {

LoginRequest LoginRequest::For(const std::optional<QString>& token,
                               const std::optional<JObject>& accountData) {
    const Client& client = *Client::Ins;
    const auto request = [&client](const QString& action, const JObject& who) {
        JObject param{{"pkgType", client.Native->GetPkgType()}};
        param.Merge(who);
        param.Merge(
            {{"tv", client.Config->TVMode}, {"timezone", UI::TimeUtil::LocalZone()}, {"isNew", true}});
        return LoginRequest{action, param};
    };
    const QString lang = LanguageName(Tessel::Localization::Localization::Language());

    // The token wins even when account data is at hand. It is sent with Me.ID, so both must belong
    // to the same player.
    if (token)
        return request("User.Reconnect", {{"id", client.Player->Me.ID}, {"token", *token}, {"lang", lang}});
    const QString udid = client.Native->GetDeviceID();
    if (accountData)
        return request("User.Login", {{"udid", udid}, {"data", *accountData}, {"lang", lang}});
    // Reached with neither token nor account data, so the device ID alone says who is logging in.
    return request("User.Online", {{"udid", udid}});
}

} // namespace GameClient
