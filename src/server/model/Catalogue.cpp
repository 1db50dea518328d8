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
    std::map<QString, std::vector<int>> numbers;
    for (const JToken row : tables["MiscConfig"].AsArray()) {
        for (const QString& number : row["Value"].AsString().split(','))
            numbers[row["Key"].AsString()].push_back(number.toInt());
    }
    const auto& costs = numbers["ModeEnterCost"];
    for (size_t field = 0; field < costs.size(); ++field)
        _fields.push_back({costs[field], numbers["ModeEnterReward"].at(field),
                           numbers["ModeEnterCostMin"].at(field), numbers["ModeEnterCostMax"].at(field)});
    _rankEntryCost = numbers["RankModeCost"].at(0);
}

std::optional<CoinField> Catalogue::FieldOfStake(int stake) const {
    const std::optional<int> number = FieldNumberOfStake(stake);
    return number ? std::optional(_fields[*number]) : std::nullopt;
}

std::optional<int> Catalogue::FieldNumberOfStake(int stake) const {
    for (size_t number = 0; number < _fields.size(); ++number) {
        if (_fields[number].Stake == stake)
            return static_cast<int>(number);
    }
    return std::nullopt;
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
