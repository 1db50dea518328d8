#pragma once

#include "client/account/TolvoLogin.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/net/rpc/WsClient.h"
#include "journeys/Journey.h"

namespace Testing {

/// A journey that passes the account screen, with the log switched on.
class AccountJourney : public Journey {
protected:
    static inline const QString UserName = "red_cannon";
    static inline const QString Password = "Secret.64";
    static inline const QString CardName = "张三丰";
    static inline const QString CardNumber = "11010519491231002X";

    // The log tells of a request that is still under way when the game quits.
    AccountJourney() { AllowLoggedError(QString("E:") + Tessel::RPC::WsClient::ERR_OFFLINE); }

    static GameClient::Client& Game() { return *GameClient::Client::Ins; }

    /// An edition that uses the account service.
    static Launch WithAccounts(bool tv = false, const QString& language = "en") {
        const JObject config{{"UseKeru", true}, {"KeruAppID", "xq-7"}, {"SupportQRCode", true}};
        return {.options = {.tv = tv},
                .language = language,
                .build = {{"Log", true}},
                .host = {{"Config", config}}};
    }

    static void Fill(const QString& field, const QString& text) {
        Choose(field);
        Type(text);
    }

    void ExpectNotLogged(const QStringList& secrets) const {
        const QString log = LogLines().join('\n');
        EXPECT_TRUE(log.contains("[Tolvo] "));
        for (const QString& secret : secrets) {
            // JSON would have written it with escapes.
            const QString escaped = JToken(secret).ToJsonString().remove('"');
            EXPECT_FALSE(log.contains(secret) || log.contains(escaped)) << qPrintable(secret);
        }
    }
};

} // namespace Testing
