#pragma once

#include "framework/json/Json.h"
#include "social/model/ItemInfo.h"

#include <vector>

namespace GameClient {

/// One day of the sign-in cycle and its reward.
struct SignInfo {
    /// From 1.
    int Day = 0;
    bool Signed = false;
    /// The next day to sign.
    bool cur = false;
    bool todaySigned = false;
    ItemInfo Info{nullptr, 0};

    /// Reads {"type", "propId", "count"}; throws when a key is missing or names no item of the catalogue.
    static ItemInfo ParseJsonToItemData(const JObject& reward);
};

/// Where the player stands in the seven-day cycle, as the server last told it.
class SignItemInfo {
public:
    static constexpr int Days = 7;

    /// Reads the state of "SignIn.GetState" as a whole: it throws, and nothing is made, when a key is
    /// missing, "cur" is outside 0 to 7, or "sign" does not hold seven rewards.
    explicit SignItemInfo(const JObject& state);

    /// Takes the counters of a claim's reply; throws, changing nothing, when they cannot be read.
    void TakeCounters(const JObject& reply);

    bool TodaySigned = false;
    bool DoubleSigned = false;
    /// Days of the cycle already signed: the day at this index is the next one.
    int CurrentDay = 0;
    std::vector<SignInfo> SignInfos;

private:
    void MarkDays();
};

} // namespace GameClient
