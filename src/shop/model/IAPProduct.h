#pragma once

#include "platform/zenta/ZentaPayOrder.h"
#include "social/model/ItemInfo.h"

#include <memory>
#include <vector>

namespace GameClient {

enum class IAPProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product sold for money, as the screens show and buy it.
class IAPProduct {
public:
    explicit IAPProduct(Tessel::ZentaCenter::ZentaPayOrder::Ptr order);

    /// The text on every button that buys it: the store's own, where the store has told it.
    QString LocalPrice() const;
    /// Pays for one unit. `callback` gets an empty array once the store has been paid, and nothing when
    /// no order was made or the payment failed; the game server delivers the goods.
    void Consumable(Toolkit::Callback<std::optional<JArray>> callback);

    /// The bamboo of a pack, its bonus counted in.
    int Bamboo() const { return Goods[0]["bamboo"].OptInt(); }
    /// What an offer lists as its goods, for the screens; items the catalogue lacks are left out.
    std::vector<ItemInfo> Rewards() const;
    /// The offer's marks and rewards: the second goods object, or the only one of a gift box.
    JObject Offer() const { return Goods[Goods.Count() >= 2 ? 1 : 0].GetObject().value_or(JObject()); }

    int ID = 0;
    QString Name;
    QString Desc;
    /// A sprite of the atlas "Store".
    QString ImgName;
    IAPProductType Type = IAPProductType::Consumable;
    JArray Goods;
    double CNPrice = 0;
    double USPrice = 0;
    int OrderIndex = 0;
    QString StoreID;
    Tessel::ZentaCenter::ZentaPayOrder::Ptr PayOrder;
    /// Handed to every purchase.
    JObject OtherInfo;
};

using IAPProductPtr = std::shared_ptr<IAPProduct>;

} // namespace GameClient
