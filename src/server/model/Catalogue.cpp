/*
 * Loads the shop's tables from two JSON files built into the program and answers lookups in them.
 * The constructor does all the reading, and an order matters there: item types come first, since
 * SkinTypeOf needs them to pick out the skins on sale. The Find methods give copies, or nothing
 * for an unknown number, so that callers decide how to refuse.
 */
#include "server/model/Catalogue.h"

#include "server/base/Files.h"

namespace Server {
namespace {

// Reads the three numbered pairs of a row, ItemID1 with ItemAmount1 and so on; the result always
// has three entries.
Rewards RewardColumns(const JToken& row) {
    Rewards rewards;
    for (const QString column : {"1", "2", "3"})
        rewards.push_back({row["ItemID" + column].AsInt(), row["ItemAmount" + column].AsInt()});
    return rewards;
}

Product::Kind KindNamed(const QString& name) {
    static const std::map<QString, Product::Kind> kinds{
        {"bamboo", Product::BambooPack},
        {"firstPay", Product::FirstPay},
        {"vip", Product::Vip},
        {"flashSales", Product::FlashSale},
        {"removeAds", Product::AdRemoval},
        {"newYearBox", Product::NewYearBox},
    };
    // at throws for a name that is not in the map, so a new kind in the price file needs an entry
    // here and a case in Product::Payload.
    return kinds.at(name);
}

/// Prices are read as floats; a price is whole cents.
double Price(const JToken& cell) {
    // The nearest float to 0.99 is about 0.99000001; times 100 and rounded it is 99, which gives
    // 0.99 again as a double.
    return std::round(cell.AsDouble() * 100) / 100;
}

Product ProductOf(const JToken& row) {
    Product product{row["ID"].AsInt(),         KindNamed(row["Kind"].AsString()),
                    row["Name"].AsObject(),    row["Desc"].AsObject(),
                    row["StoreID"].AsString(), row["Img"].AsString(),
                    Price(row["UsPrice"]),     Price(row["CnPrice"]),
                    row["Order"].AsInt()};
    product.Bamboo = row["Bamboo"].OptInt();
    product.Days = row["Days"].OptInt();
    product.FirstPurchase = row["FirstPurchase"].AsBool();
    // Unlike the numbered columns of the other tables, a product's rewards are a list of any
    // length.
    for (const JToken reward : row["Rewards"].AsArray())
        product.Gives.push_back({reward["ID"].AsInt(), reward["Amount"].AsInt()});
    return product;
}

JArray RewardsToJson(const Rewards& rewards) {
    JArray list;
    for (const auto& [item, amount] : rewards)
        list.Add(JObject{{"id", item}, {"amount", amount}});
    return list;
}

} // namespace

// The place in the array matters as well as the keys: the first-pay, VIP and flash-sale payloads
// have an empty object first and their content second, while the others have their content first.
JArray Product::Payload() const {
    const JArray gives = RewardsToJson(Gives);
    switch (Of) {
    case BambooPack:
        return {JObject{{"bamboo", Bamboo}}};
    case FirstPay:
        return {JObject(), JObject{{"firstPay", 1}, {"rewards", gives}}};
    case Vip:
        return {JObject(), JObject{{"vip", 1}, {"rewards", gives}}};
    case FlashSale:
        return {JObject(), JObject{{"flashSales", 1}, {"rewards", gives}}};
    case AdRemoval:
        return {JObject{{"removeAds", Days}}};
    case NewYearBox:
        return {JObject{{"newYearBox", 1}, {"rewards", gives}}};
    }
    return {};
}

Catalogue::Catalogue() {
    const JToken tables = JToken::Parse(ReadFile(":/server/Data.json"));
    for (const JToken row : tables["ItemData"].AsArray())
        _types[row["ID"].AsInt()] = row["ItemType"].AsInt();
    for (const JToken row : tables["Shop"].AsArray())
        _offers[row["OrderID"].AsInt()] = {row["ItemID"].AsInt(), row["ItemAmount"].AsInt(),
                                           row["CurrencyID"].AsInt(), row["CurrencyAmount"].AsInt()};
    for (const auto& [orderId, offer] : _offers) {
        // Only skins with a price above zero in coins or bamboo count as on sale; the other offers
        // can still be found by their order id.
        if (SkinTypeOf(offer.Item) && (offer.Currency == Coin || offer.Currency == Bamboo) && offer.Price > 0)
            _skinsOnSale.push_back(offer.Item);
    }
    for (const JToken row : tables["VIP"].AsArray())
        _vipPacks[row["ID"].AsInt()] = {row["Days"].AsInt(), RewardColumns(row)};
    for (const JToken row : tables["FirstPay"].AsArray()) {
        // Of this table and the next, only the row with ID 1 is used.
        if (row["ID"].AsInt() == 1)
            _firstPay = RewardColumns(row);
    }
    for (const JToken row : tables["FlashSales"].AsArray()) {
        if (row["ID"].AsInt() == 1)
            _flashSales = {row["ShowInterval"].AsInt(), row["BuyInterval"].AsInt(),
                           row["SkinCount"].AsInt(),    row["InitProb"].AsInt(),
                           row["IncreaseProb"].AsInt(), row["FreeAdTime"].AsInt()};
    }
    // Each setting is a text of numbers separated by commas: "5,10" becomes 5 and 10 under its
    // key. A part that is no number becomes 0.
    std::map<QString, std::vector<int>> numbers;
    for (const JToken row : tables["MiscConfig"].AsArray()) {
        for (const QString& number : row["Value"].AsString().split(','))
            numbers[row["Key"].AsString()].push_back(number.toInt());
    }
    // The four lists run in parallel, one place for each field, and the length of this one decides
    // how many fields there are. A shorter list among the others makes at throw. The reference
    // stays valid while further keys are looked up, as a std::map does not move its elements.
    const auto& costs = numbers["ModeEnterCost"];
    for (size_t field = 0; field < costs.size(); ++field)
        _fields.push_back({costs[field], numbers["ModeEnterReward"].at(field),
                           numbers["ModeEnterCostMin"].at(field), numbers["ModeEnterCostMax"].at(field)});
    _rankEntryCost = numbers["RankModeCost"].at(0);
    _stallCost = numbers["StallCreateCoin"].at(0);
    _deskPrices = numbers["BuyDeskCoin"];

    const JToken prices = JToken::Parse(ReadFile(":/server/Prices.json"));
    for (const JToken row : prices["ShopCoinData"].AsArray())
        _coinPacks[row["OrderID"].AsInt()] = {row["Count"].AsInt(), row["Cost"].AsInt()};
    // The cards' numbers follow the item numbers; the last is ad removal.
    constexpr int firstProp = 101, adRemoval = 105;
    for (const JToken row : prices["ShopPropData"].AsArray()) {
        // Prop 101 becomes UndoCard, 102 the item number after it, and so on. Ad removal is no
        // item, so its offer carries item 0.
        const int prop = row["PropID"].AsInt();
        _propOffers[row["OrderID"].AsInt()] = {prop == adRemoval ? 0 : prop - firstProp + UndoCard,
                                               row["Count"].AsInt(), row["CostType"].AsInt(),
                                               row["CostAmount"].AsInt()};
    }
    for (const JToken row : prices["PayOrder"].AsArray())
        _products.push_back(ProductOf(row));
    // The sort is not stable, so products with equal Order may end up in either order.
    std::ranges::sort(_products, {}, &Product::Order);
}

// The prices stand in the order of the periods, so 7 days takes the second price. Any other number
// of days, or a period for which the table has no price, gives nothing.
std::optional<int> Catalogue::StallDeskPrice(int days) const {
    constexpr std::array periods{1, 7, 30};
    for (size_t period = 0; period < periods.size() && period < _deskPrices.size(); ++period) {
        if (periods[period] == days)
            return _deskPrices[period];
    }
    return std::nullopt;
}

std::optional<CoinField> Catalogue::FieldOfStake(int stake) const {
    const std::optional<int> number = FieldNumberOfStake(stake);
    return number ? std::optional(_fields[*number]) : std::nullopt;
}

// A field's number is its place in the list, counted from 0. Should two fields have the same
// stake, the first is found.
std::optional<int> Catalogue::FieldNumberOfStake(int stake) const {
    for (size_t number = 0; number < _fields.size(); ++number) {
        if (_fields[number].Stake == stake)
            return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<ItemType> Catalogue::SkinTypeOf(int item) const {
    for (const ItemType type : SkinTypes) {
        // Contains is asked first because at would throw for an unknown item. Items that are not
        // skins and unknown ones both end as nothing.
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

std::optional<CoinPack> Catalogue::FindCoinPack(int orderId) const {
    const auto found = _coinPacks.find(orderId);
    return found == _coinPacks.end() ? std::nullopt : std::optional(found->second);
}

std::optional<PropOffer> Catalogue::FindPropOffer(int orderId) const {
    const auto found = _propOffers.find(orderId);
    return found == _propOffers.end() ? std::nullopt : std::optional(found->second);
}

// Searches by item and not by order id, so it has to walk through the offers. The test before it
// keeps offers of other items from being returned.
std::optional<Offer> Catalogue::FindSkinOffer(int skin) const {
    if (!SkinTypeOf(skin))
        return std::nullopt;
    const auto found = std::ranges::find(_offers, skin, [](const auto& row) { return row.second.Item; });
    return found == _offers.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Product> Catalogue::FindProduct(int id) const {
    const auto found = std::ranges::find(_products, id, &Product::Id);
    return found == _products.end() ? std::nullopt : std::optional(*found);
}

} // namespace Server
