#include "server/model/Catalogue.h"

#include "framework/json/Json.h"
#include "server/base/Files.h"

namespace Server {

Catalogue::Catalogue() {
    const JToken tables = JToken::Parse(ReadFile(":/server/Data.json"));
    for (const JToken row : tables["ItemData"].AsArray())
        _types[row["ID"].AsInt()] = row["ItemType"].AsInt();
    for (const JToken row : tables["Shop"].AsArray())
        _offers[row["OrderID"].AsInt()] = {row["ItemID"].AsInt(), row["ItemAmount"].AsInt(),
                                           row["CurrencyID"].AsInt(), row["CurrencyAmount"].AsInt()};
    for (const JToken row : tables["VIP"].AsArray()) {
        VipPack& pack = _vipPacks[row["ID"].AsInt()] = {row["Days"].AsInt()};
        for (const QString column : {"1", "2", "3"})
            pack.Rewards.push_back({row["ItemID" + column].AsInt(), row["ItemAmount" + column].AsInt()});
    }
}

std::optional<ItemType> Catalogue::SkinTypeOf(int item) const {
    for (const ItemType type : SkinTypes) {
        if (Contains(item) && _types.at(item) == type)
            return type;
    }
    return std::nullopt;
}

std::optional<Offer> Catalogue::FindOffer(int orderId) const {
    const auto found = _offers.find(orderId);
    return found == _offers.end() ? std::nullopt : std::optional(found->second);
}

std::optional<VipPack> Catalogue::FindVipPack(int id) const {
    const auto found = _vipPacks.find(id);
    return found == _vipPacks.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Server
