#pragma once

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

/// One row of the VIP table.
struct VipPack {
    struct Reward {
        int Item;
        int Amount;
    };

    int Days;
    std::vector<Reward> Rewards = {};
};

/// A coin field of the online lobby: what a player pays to sit down, the stake that both entries make,
/// and the coins a player must hold to join. `MaxCoins` is -1 for no limit.
struct CoinField {
    int EntryCost;
    int Stake;
    int MinCoins;
    int MaxCoins;
};

/// Items and prices, from a built-in copy of the very tables that the game shows.
class Catalogue {
public:
    Catalogue();

    /// Which slot a skin is for; nothing when the item is not a skin.
    std::optional<ItemType> SkinTypeOf(int item) const;
    bool Contains(int item) const { return _types.contains(item); }
    std::optional<Offer> FindOffer(int orderId) const;
    std::optional<VipPack> FindVipPack(int id) const;
    std::optional<CoinField> FieldOfStake(int stake) const;
    /// In the order of the tables, which is of rising stakes, from 0.
    std::optional<int> FieldNumberOfStake(int stake) const;
    /// What a rank game costs to enter.
    int RankEntryCost() const { return _rankEntryCost; }

private:
    std::map<int, int> _types;
    std::map<int, Offer> _offers;
    std::map<int, VipPack> _vipPacks;
    std::vector<CoinField> _fields;
    int _rankEntryCost = 0;
};

} // namespace Server
