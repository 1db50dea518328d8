#pragma once

#include "framework/json/Json.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Server {

/// The kinds of item. The coins, the bamboo, each card and each default skin have their kind's number as id.
enum ItemType {
    Coin = 1,
    Bamboo = 2,
    UndoCard = 3,
    HintCard = 4,
    RenameCard = 5,
    ResetCard = 6,
    BackgroundSkin = 101,
    BoardSkin = 201,
    PieceSkin = 301,
};

inline constexpr std::array SkinTypes{BackgroundSkin, BoardSkin, PieceSkin};

/// One row of the shop.
struct Offer {
    int Item;
    int Amount;
    int Currency;
    int Price;

    bool IsFree() const { return Price < 0; }
};

/// So many of an item, as a table gives them.
struct Reward {
    int Item;
    int Amount;
};
using Rewards = std::vector<Reward>;

/// One row of the VIP table.
struct VipPack {
    int Days;
    Rewards Gives = {};
};

/// What is sold for money, through the platform service.
struct Product {
    enum Kind { BambooPack, FirstPay, Vip, FlashSale, AdRemoval, NewYearBox };

    int Id;
    Kind Of;
    /// By the name of each language.
    JObject Names;
    /// What it gives, by the name of each language.
    JObject Descriptions;
    QString StoreId;
    QString Image;
    double UsPrice;
    double CnPrice;
    /// Its place in the lists.
    int Order;
    /// Of a bamboo pack.
    int Bamboo = 0;
    /// Of VIP time, or of time without adverts.
    int Days = 0;
    Rewards Gives = {};
    /// A bamboo pack whose bonus is for a first purchase.
    bool FirstPurchase = false;

    /// Bought once by each player, ever.
    bool IsOnce() const { return Of == FirstPay || Of == NewYearBox || FirstPurchase; }
    /// Ad removal: the store can restore it.
    bool IsConsumable() const { return Of != AdRemoval; }
    /// The goods as the game reads them: what a pack gives, and what marks an offer.
    JArray Payload() const;
};

/// A row of the older shop's coin packs: so many coins for so much bamboo, or for a video.
struct CoinPack {
    int Coins;
    int Cost;

    bool IsFree() const { return Cost <= 0; }
};

/// A row of the older shop's cards, or of its ad removal.
struct PropOffer {
    /// 0 for the ad removal, which is sold for money.
    int Item;
    int Count;
    int Currency;
    int Price;
};

/// When the server offers a player a few skins at once: row 1 of the table.
struct FlashSaleRules {
    int ShowInterval;
    int BuyInterval;
    int SkinCount;
    int InitChance;
    int ChanceStep;
    /// Videos that take the offer for nothing.
    int FreeVideos;
};

/// A coin field of the online lobby: what a player pays to sit down, the stake that both entries make,
/// and the coins a player must hold to join. `MaxCoins` is -1 for no limit.
struct CoinField {
    int EntryCost;
    int Stake;
    int MinCoins;
    int MaxCoins;
};

/// Items and prices, from a built-in copy of the very tables that the game shows, and from the server's
/// own: the products sold for money.
class Catalogue {
public:
    Catalogue();

    /// Which slot a skin is for; nothing when the item is not a skin.
    std::optional<ItemType> SkinTypeOf(int item) const;
    bool Contains(int item) const { return _types.contains(item); }
    std::optional<Offer> FindOffer(int orderId) const;
    std::optional<VipPack> FindVipPack(int id) const;
    std::optional<CoinPack> FindCoinPack(int orderId) const;
    std::optional<PropOffer> FindPropOffer(int orderId) const;
    /// The shop's row that sells the skin.
    std::optional<Offer> FindSkinOffer(int skin) const;
    /// In the order of the lists.
    const std::vector<Product>& Products() const { return _products; }
    std::optional<Product> FindProduct(int id) const;
    /// The pack of the first-pay offer, whether it is paid for or won by a video.
    const Rewards& FirstPayRewards() const { return _firstPay; }
    const FlashSaleRules& FlashSales() const { return _flashSales; }
    /// Skins that the game shows in its shop, for coins or bamboo: what a flash sale may offer.
    const std::vector<int>& SkinsOnSale() const { return _skinsOnSale; }
    std::optional<CoinField> FieldOfStake(int stake) const;
    /// In the order of the tables, which is of rising stakes, from 0.
    std::optional<int> FieldNumberOfStake(int stake) const;
    /// What a rank game costs to enter.
    int RankEntryCost() const { return _rankEntryCost; }
    /// What opening a stall costs.
    int StallCost() const { return _stallCost; }
    /// What one desk of a stall costs for so many days; nothing for a number of days that is not sold.
    std::optional<int> StallDeskPrice(int days) const;

private:
    std::map<int, int> _types;
    std::map<int, Offer> _offers;
    std::map<int, VipPack> _vipPacks;
    std::map<int, CoinPack> _coinPacks;
    std::map<int, PropOffer> _propOffers;
    std::vector<Product> _products;
    Rewards _firstPay;
    FlashSaleRules _flashSales{};
    std::vector<int> _skinsOnSale;
    std::vector<CoinField> _fields;
    int _rankEntryCost = 0;
    int _stallCost = 0;
    /// For 1, 7 and 30 days.
    std::vector<int> _deskPrices;
};

} // namespace Server
