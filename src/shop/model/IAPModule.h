#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "client/net/NetworkModule.h"
#include "shop/model/IAPProduct.h"

#include <map>

namespace GameClient {

/// What is sold for money: the bamboo packs and the offers of the platform's list, the store's prices,
/// and the goods that the game server has delivered for paid orders.
class IAPModule : public BaseModule {
public:
    /// A product list has found the first-pay offer.
    static inline const ClientEvent EvtFirstPay;

    void Init(const JObject& data, Toolkit::Callback<> done) override;

    /// Asks for the list anew. Each offer follows the last list that came: one bought for good, which the
    /// service no longer lists, is gone from the screens. A failed request keeps what was known.
    void UpdateProducts(Toolkit::Callback<> cb = {});
    /// The bamboo packs, in the order of the list.
    std::vector<IAPProductPtr> GetProductList() const;
    /// Fetches what the game server has delivered: `cb` hears whether anything new came, after the goods
    /// are in the bag. With `isRestore` the player is told of goods found.
    void UpdateResults(Toolkit::Callback<bool> cb, bool isRestore);
    /// The delivery itself, for the player of the socket.
    void GetPayResult(Toolkit::Callback<bool> cb, ReqOptions options = {});

    /// The screens' purchase: the wait tip, the store, the delivery and the tips on the way. A second
    /// purchase while one runs starts nothing. `onDelivered` runs once the goods are in.
    void Purchase(const IAPProductPtr& product, Toolkit::Callback<> onDelivered);
    /// A payment is under way.
    bool Paying() const { return _paying; }

    std::map<int, IAPProductPtr> Products;
    IAPProductPtr removeAdsIAP;
    IAPProductPtr newYearBoxIAP;
    IAPProductPtr firstPayIAP;
    IAPProductPtr vipIAP;
    IAPProductPtr flashSalesIAP;

private:
    void TakeList(const std::vector<Tessel::ZentaCenter::ZentaPayOrder::Ptr>& orders);
    /// Tells the store, once in the module's life, which of its products to price.
    void UpdatePrice();
    void OnPriceUpdate(const std::optional<JObject>& prices);

    bool hasUpdatePrice = false;
    bool _paying = false;
    /// The first login of the run asks for deliveries once it is synced.
    bool _deliverWhenSynced = false;
};

} // namespace GameClient
