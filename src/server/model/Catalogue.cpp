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

} // namespace Server
