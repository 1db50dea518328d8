/*
 * Tests the three calls of ZentaPayOrder against a scripted server: listing the products, paying
 * for one and fetching what was paid. Each answer must lead to exactly one callback or a plain
 * empty result, and a malformed one must never reach the store as an order. The client is not
 * launched; the fixture fills in the static fields that requests read, and clears them afterwards
 * because they outlive the test.
 */
#include "platform/zenta/ZentaPayOrder.h"

#include "platform/zenta/ZentaCenter.h"
#include "support/LoopbackServer.h"
#include "support/Test.h"

using namespace Testing;
using Tessel::ZentaCenter::ZentaCenter;
using Tessel::ZentaCenter::ZentaPayOrder;

namespace {

constexpr char List[] = "/api/order/getlist";
constexpr char Create[] = "/api/order/createorder";
constexpr char Paid[] = "/api/order/getpayresult";

struct SampleApp : Tessel::ZentaCenter::ZentaConfig {
    QString AppID() const override { return "chess"; }
    QString UDID() const override { return "device"; }
    QString PkgType() const override { return "shop"; }
    QString PkgVersion() const override { return "105.3"; }
    JObject DeviceInfo() const override { return {}; }
};

// A complete product record. The tests use it both as the one good entry of a list and as the pack
// to be bought.
const char* const Pack = R"({"id": 1, "name": "Bundle", "payload": [{"bamboo": 60}], "info": {"img": "b"},
                             "usPrice": 0.99, "cnPrice": 6, "googlePlayID": "pack.60", "order": 2})";

class ZentaPayOrderTest : public Testing::Test {
protected:
    ZentaPayOrderTest() {
        ZentaCenter::BASE_URL = service.Url("");
        ZentaCenter::AppConfig = std::make_shared<SampleApp>();
        ZentaCenter::CurUid = "10001";
    }
    ~ZentaPayOrderTest() override {
        ZentaCenter::AppConfig.reset();
        ZentaCenter::CurUid.clear();
    }

    /// The list as the service's answer gives it, after the one callback that must come.
    std::optional<std::vector<ZentaPayOrder::Ptr>> ListFor(const QByteArray& answer) {
        service.Serve(List, answer);
        // `list` is empty both before the callback and after a failure, so the calls are counted
        // to tell the two apart.
        int calls = 0;
        std::optional<std::vector<ZentaPayOrder::Ptr>> list;
        ZentaPayOrder::GetOrderList({this, [&](const auto& orders) {
                                         ++calls;
                                         list = orders;
                                     }});
        WaitUntil([&] { return calls > 0; });
        // Gives a wrongly repeated callback time to arrive before the count is checked.
        Advance(1);
        EXPECT_EQ(calls, 1) << answer.toStdString();
        return list;
    }

    LoopbackServer service;
};

TEST_F(ZentaPayOrderTest, AnyListAnswerCallsBackOnceAndABrokenRecordIsLeftOut) {
    // An object in place of the array, an error, text that is not JSON and a null: each gives no
    // list at all, which differs from a list with nothing in it.
    for (const char* broken : {R"({"P": {"id": 1}})", R"({"E": "closed"})", "not json", R"({"P": null})"})
        EXPECT_FALSE(ListFor(broken).has_value()) << broken;

    // A record without its price is no product; the others are.
    const QByteArray mixed = QByteArray(R"({"P": [)") + Pack + R"(, {"id": 2, "name": "No price"}, 7]})";
    // Of three entries, the second has no price and the third is a bare number. Both are dropped
    // and the first still comes through.
    const std::optional<std::vector<ZentaPayOrder::Ptr>> list = ListFor(mixed);
    ExpectLoggedError("Order.GetList: a product left out");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0]->StoreID, "pack.60");
    EXPECT_EQ((*list)[0]->OrderIndex, 2);
}

TEST_F(ZentaPayOrderTest, AnOrderThatCannotBeReadPaysNothingAndOneThatCanGoesToTheStoreOnce) {
    const ZentaPayOrder pack(JObject::Parse(Pack).value());
    // The first answer has prices but no orderId and the second is an error, so neither may reach
    // the store. The third is complete.
    for (const auto& [answer, payable] :
         {std::pair(R"({"P": {"usPrice": 0.99, "cnPrice": 6}})", false),
          {R"({"E": "That is sold out."})", false},
          {R"({"P": {"orderId": "x1", "usPrice": 0.99, "cnPrice": 6, "ext": {"payToken": "t"}}})", true}}) {
        service.Serve(Create, answer);
        std::vector<JObject> handed;
        int answers = 0;
        std::optional<JObject> result;
        // The first callback plays the store: it records what it is handed and reports success at
        // once. The second receives the final result, which is empty when the store was never
        // asked.
        pack.StartPay(JObject{{"payType", "desktop"}, {"openid", "o"}},
                      [&](const JObject& data, Toolkit::Callback<std::optional<JObject>> cb) {
                          handed.push_back(data);
                          cb(JObject{{"paid", true}});
                      },
                      {this, [&](const std::optional<JObject>& answer) {
                           ++answers;
                           result = answer;
                       }});
        WaitUntil([&] { return answers > 0; });
        Advance(1);
        EXPECT_EQ(answers, 1) << answer;
        EXPECT_EQ(result.has_value(), payable) << answer;
        ASSERT_EQ(handed.size(), payable ? 1u : 0u) << answer;
        if (payable) {
            EXPECT_EQ(handed[0]["orderId"].AsString(), "x1");
            // Neither the caller nor the answer names a count, so one piece is what the store is
            // told.
            EXPECT_EQ(handed[0]["count"].AsInt(), 1);
            EXPECT_EQ(handed[0]["ext"]["payToken"].AsString(), "t");
        }
    }
}

TEST_F(ZentaPayOrderTest, PaidGoodsAreCountedOutAndABrokenAnswerGivesNone) {
    const auto paid = [this](const QByteArray& answer) {
        service.Serve(Paid, answer);
        // The outer optional tells whether the callback has come, the inner one whether it brought
        // goods.
        std::optional<std::optional<JArray>> goods;
        ZentaPayOrder::GetPayResult({this, [&](const std::optional<JArray>& got) { goods = got; }});
        WaitUntil([&] { return goods.has_value(); });
        return *goods;
    };
    // Each payload is repeated as often as its count says: a and b twice, c not at all.
    const std::optional<JArray> counted =
        paid(R"({"P": [{"payload": ["a", "b"], "count": 2}, {"payload": ["c"], "count": 0}]})");
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->ToJsonString(), R"(["a","b","a","b"])");
    // A missing count is not taken as one; it voids the whole answer.
    EXPECT_FALSE(paid(R"({"P": [{"payload": ["a"]}]})").has_value());
    ExpectLoggedError("Order.GetPayResult");
    EXPECT_FALSE(paid(R"({"P": {"payload": []}})").has_value());
}

} // namespace
