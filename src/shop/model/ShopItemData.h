#pragma once

#include "social/model/ItemData.h"

namespace GameClient {

/// The tab of the shop that a row is on.
enum class ShopType { Coin = 0, Prop = 1, Skin = 2, Bamboo = 3 };

/// A row of the table "Shop": one offer. It lives as long as the client.
class ShopItemData {
public:
    explicit ShopItemData(const JObject& row);

    /// Had for a video instead of a price.
    bool IsFree() const { return CurrencyAmount == -1; }

    /// The server checks the price, and answers with the new totals.
    void Buy(Toolkit::Callback<bool> onDone) const;

    int ID;
    ShopType Tag;
    /// Null when the catalogue lacks it, and so is `Currency`.
    ItemData* Item;
    int ItemAmount;
    ItemData* Currency;
    int CurrencyAmount;
    /// The id that the server knows the offer by.
    int OrderID;
    QString Title;
    /// The offer's own icon, or null.
    const GameClient::SpriteData* SpriteData;
};

} // namespace GameClient
