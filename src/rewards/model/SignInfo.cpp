/*
 * Turns the server's sign-in JSON into the seven days that the screens show. The constructor reads
 * a full state with its rewards, while TakeCounters changes only the counters and keeps the
 * rewards. Both end in MarkDays, which derives the flags of each day from those counters.
 */
#include "rewards/model/SignInfo.h"

#include "client/core/Client.h"
#include "social/model/ItemModule.h"
#include "toolkit/Format.h"

#include <stdexcept>

namespace GameClient {

namespace {

// 7 is allowed as well as 0 to 6: it stands for a cycle with all its days signed.
int ReadDay(const JObject& json) {
    const int day = json["cur"].AsInt();
    if (day < 0 || day > SignItemInfo::Days)
        throw std::out_of_range(Toolkit::Format("the day {0} is outside the cycle", day).toStdString());
    return day;
}

} // namespace

// Of type 1, the ids 101 to 104 map onto four item types in a row starting at BackCard: 103 gives
// BackCard + 2. Reordering that enum would change the rewards without any error.
ItemInfo SignInfo::ParseJsonToItemData(const JObject& reward) {
    const int type = reward["type"].AsInt();
    const int propId = reward["propId"].AsInt();
    const int count = reward["count"].AsInt();
    const ItemModule& items = *Client::Ins->Item;
    ItemData* item = nullptr;
    // The server names the common items by kind, and every other one by its id.
    if (type == 0 && propId == 101)
        item = items.FindItemByType(ItemType::Coin);
    else if (type == 0 && propId == 102)
        item = items.FindItemByType(ItemType::Bamboo);
    else if (type == 1 && propId >= 101 && propId <= 104)
        item = items.FindItemByType(static_cast<ItemType>(int(ItemType::BackCard) + propId - 101));
    else
        item = items.FindItemById(propId);
    if (!item)
        throw std::invalid_argument(
            Toolkit::Format("the reward {0}/{1} is no item", type, propId).toStdString());
    return {item, count};
}

SignItemInfo::SignItemInfo(const JObject& state)
    : TodaySigned(state["today"].AsBool()), DoubleSigned(state["double"].AsBool()),
      CurrentDay(ReadDay(state)) {
    const JArray rewards = state["sign"].AsArray();
    if (rewards.Count() != Days)
        throw std::length_error(
            Toolkit::Format("{0} rewards for a cycle of seven days", rewards.Count()).toStdString());
    for (int i = 0; i < Days; ++i)
        SignInfos.push_back({.Day = i + 1, .Info = SignInfo::ParseJsonToItemData(rewards[i].AsObject())});
    MarkDays();
}

void SignItemInfo::TakeCounters(const JObject& reply) {
    // All three are read into locals first, so a throw leaves the old counters and marks matching
    // each other.
    const int day = ReadDay(reply);
    const bool today = reply["today"].AsBool();
    const bool twice = reply["double"].AsBool();
    CurrentDay = day;
    TodaySigned = today;
    DoubleSigned = twice;
    MarkDays();
}

// Must run after every change of the counters, or the days go stale. With `CurrentDay` 3, days 1
// to 3 are signed and day 4 is `cur`; with 7, all are signed and none is `cur`.
void SignItemInfo::MarkDays() {
    for (int i = 0; i < int(SignInfos.size()); ++i) {
        SignInfo& day = SignInfos[i];
        day.Day = i + 1;
        day.Signed = i < CurrentDay;
        day.cur = i == CurrentDay;
        day.todaySigned = TodaySigned;
    }
}

} // namespace GameClient
