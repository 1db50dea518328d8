/*
 * Reads the platform service's products and sends the order requests through
 * ZentaCenter::RequestAPI. A purchase runs from StartPay to the service, from its reply to the
 * store function, and from there to the caller's callback. The reply handlers hold copies of what
 * they need, so a product may be gone before its answer arrives. A network error, a service error
 * and a reply of the wrong kind all reach the caller as nothing.
 */
#include "platform/zenta/ZentaPayOrder.h"

#include "platform/zenta/ZentaCenter.h"
#include "toolkit/Log.h"

namespace Tessel::ZentaCenter {

namespace {

// Dereferences AppConfig, so Init must have run. The account is the one current when the request
// is built.
JObject Identity() {
    const ZentaConfig& app = *ZentaCenter::AppConfig;
    return {{"appId", app.AppID()},
            {"pkgType", app.PkgType()},
            {"udid", app.UDID()},
            {"uid", ZentaCenter::CurUid}};
}

} // namespace

// A throw from one of the As readers ends the construction, and GetOrderList catches it for that
// record.
ZentaPayOrder::ZentaPayOrder(const JObject& data)
    : ID(data["id"].AsInt()), Name(data["name"].AsString()), Payload(data["payload"].AsArray()),
      Info(data["info"].AsObject()), UsPrice(data["usPrice"].AsDouble()), CnPrice(data["cnPrice"].AsDouble()),
      OrderIndex(data["order"].AsInt()), StoreID(data["googlePlayID"].OptString()) {}

void ZentaPayOrder::GetOrderList(Toolkit::Callback<std::optional<std::vector<Ptr>>> cb) {
    JObject param = Identity();
    param.Add("pkgVersion", ZentaCenter::AppConfig->PkgVersion());
    const auto onReply = [cb](const ErrorText& netErr, const ErrorText& err, const JToken& ret) {
        const std::optional<JArray> records = ret.GetArray();
        // Nothing stands for failure alone: a service without products gives an empty vector.
        if (netErr || err || !records) {
            cb(std::nullopt);
            return;
        }
        std::vector<Ptr> orders;
        for (const JToken& record : *records) {
            // The try sits inside the loop, so one bad record costs only itself: of three records
            // with the second lacking "cnPrice", two products remain.
            try {
                orders.push_back(std::make_shared<const ZentaPayOrder>(record.AsObject()));
            } catch (const std::exception& error) {
                Toolkit::Log::Error("Order.GetList: a product left out: {0}",
                                    QString::fromUtf8(error.what()));
            }
        }
        cb(std::move(orders));
    };
    ZentaCenter::RequestAPI("Order.GetList", param, {Toolkit::Process(), onReply});
}

void ZentaPayOrder::StartPay(const JObject& otherInfo, const NativePayFunc& pay,
                             Toolkit::Callback<PayAnswer> cb) const {
    JObject param = Identity();
    param.Add("id", ID);
    param.Add("count", 1);
    param.Add("payType", otherInfo["payType"].OptString());
    const auto onReply = [self = *this, otherInfo, pay, cb](const ErrorText& netErr, const ErrorText& err,
                                                            const JToken& ret) {
        const std::optional<JObject> order = ret.GetObject();
        // Checks the kinds of the members that are read with As below, so building the data cannot
        // throw on them.
        if (netErr || err || !order || !(*order)["orderId"].GetString() || !(*order)["usPrice"].GetDouble() ||
            !(*order)["cnPrice"].GetDouble()) {
            cb(std::nullopt);
            return;
        }
        // The order's id and its pay token go to the store alone: they are never logged.
        const JObject data{{"id", self.ID},
                           {"name", self.Name},
                           {"storeID", self.StoreID},
                           {"uid", ZentaCenter::CurUid},
                           {"usPrice", (*order)["usPrice"].AsDouble()},
                           {"cnPrice", (*order)["cnPrice"].AsDouble()},
                           {"orderId", (*order)["orderId"].AsString()},
                           {"count", 1},
                           {"desc", otherInfo["desc"].OptString()},
                           {"type", otherInfo["productType"].OptInt()},
                           {"ext", (*order)["ext"].GetObject().value_or(JObject())},
                           {"openid", otherInfo["openid"].OptString()}};
        // The data carries the prices of the order just created, not those of the list. From here
        // `pay` owes `cb` its answer; calling it here as well would answer twice.
        pay(data, cb);
    };
    ZentaCenter::RequestAPI("Order.CreateOrder", param, {Toolkit::Process(), onReply});
}

// Without an order there is no order id, and the prices are those of the list.
JObject ZentaPayOrder::ToJson() const {
    return {{"id", ID},           {"name", Name},      {"storeID", StoreID}, {"uid", ZentaCenter::CurUid},
            {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

void ZentaPayOrder::GetPayResult(Toolkit::Callback<std::optional<JArray>> cb) {
    const auto onReply = [cb](const ErrorText& netErr, const ErrorText& err, const JToken& ret) {
        const std::optional<JArray> orders = ret.GetArray();
        if (netErr || err || !orders) {
            cb(std::nullopt);
            return;
        }
        JArray goods;
        // The try encloses the whole loop here: one unreadable order turns the result into
        // nothing, so a caller never takes part of the goods for all of them.
        try {
            for (const JToken& order : *orders) {
                const JObject paid = order.AsObject();
                const JArray payload = paid["payload"].AsArray();
                // The payload is repeated for each unit: a count of 2 with goods A and B adds A,
                // B, A, B. A count of 0 or less adds none.
                for (int i = paid["count"].AsInt(); i > 0; --i)
                    for (const JToken& good : payload)
                        goods.Add(good);
            }
        } catch (const std::exception& error) {
            Toolkit::Log::Error("Order.GetPayResult: {0}", QString::fromUtf8(error.what()));
            cb(std::nullopt);
            return;
        }
        cb(std::move(goods));
    };
    ZentaCenter::RequestAPI("Order.GetPayResult", Identity(), {Toolkit::Process(), onReply});
}

} // namespace Tessel::ZentaCenter
