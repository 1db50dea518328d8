#pragma once

#include "framework/json/Json.h"
#include "toolkit/Format.h"

namespace GameClient {

/// What the server counts for the player day by day, as of the last login.
class Today {
public:
    explicit Today(const JObject& json = {})
        : TimeZone(json["TimeZone"].OptInt()), Friend(json["Friend"].OptObject()), todayInfo(json),
          OnlineGameOver(json["OnlineGameOver"].OptObject()), _friend(Friend.Copy()) {}

    /// A member of `Friend`, or what has been set in its place.
    std::optional<JToken> GetTodayValue(const QString& key) const {
        return _friend.ContainsKey(key) ? std::optional<JToken>(_friend[key]) : std::nullopt;
    }
    /// The value stays on the client, until the next login.
    void SetTodayValue(const QString& key, const JToken& value) { _friend.Add(key, value); }

    QString ToString() const {
        return Toolkit::Format("{0}: {1}, {2}: {3}", "TimeZone", TimeZone, "Friend", Friend);
    }

    int TimeZone;
    /// "GetCoin": gifts claimed today; "SendCoin_" and an id: whether that friend has had one.
    JObject Friend;
    JObject todayInfo;
    /// "adTimes": videos watched today to restore a score.
    JObject OnlineGameOver;

private:
    JObject _friend;
};

} // namespace GameClient
