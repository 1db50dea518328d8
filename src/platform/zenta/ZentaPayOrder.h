#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tessel::ZentaCenter {

/// A product sold for money, as the platform service lists it, and the three requests around its sale:
/// the list, the order for one purchase, and the goods of the orders paid. The store itself is paid on
/// the Java side; the game server delivers what was paid for.
class ZentaPayOrder {
public:
    using Ptr = std::shared_ptr<const ZentaPayOrder>;
    /// Nothing when the order or the payment did not go through.
    using PayAnswer = std::optional<JObject>;
    /// Hands the pay data to the store, which answers once.
    using NativePayFunc = std::function<void(const JObject& data, Toolkit::Callback<PayAnswer> cb)>;

    /// Reads a record of the list; throws when a member other than "googlePlayID" is missing.
    explicit ZentaPayOrder(const JObject& data);

    /// Answers once: the products, or nothing when the service failed or sent no list. A record that
    /// cannot be read is left out and logged.
    static void GetOrderList(Toolkit::Callback<std::optional<std::vector<Ptr>>> cb);
    /// Creates an order for one unit and hands it to `pay`. `cb` gets the store's answer, or nothing
    /// when no order could be created.
    void StartPay(const JObject& otherInfo, const NativePayFunc& pay, Toolkit::Callback<PayAnswer> cb) const;
    /// For the store's restore and subscription checks.
    JObject ToJson() const;
    /// The goods of the player's paid orders, one after another, or nothing on any failure.
    static void GetPayResult(Toolkit::Callback<std::optional<JArray>> cb);

    int ID;
    QString Name;
    JArray Payload;
    JObject Info;
    double UsPrice;
    double CnPrice;
    int OrderIndex;
    /// Empty when the store knows it by no id.
    QString StoreID;
};

} // namespace Tessel::ZentaCenter
