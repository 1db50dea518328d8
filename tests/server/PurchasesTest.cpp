/*
 * Follows a purchase from the product list to the goods in the player's bag, and covers the flash
 * sale, the coin shop and redeem codes as well. Two channels reach the same server: Platform()
 * sends web requests, as the host of the game does, while `me` is a logged-in game connection. An
 * order passes through three steps that must come in this order: createorder returns an id and a
 * token, order/pay accepts them, and COrder.GetPayOrderResult hands over the goods. Tests move the
 * shared clock `now` to reach expiry and waiting times, and read or set up rows directly through
 * Sql().
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/base/Messages.h"

using namespace Server;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Products of the server's table that the tests buy.
constexpr int BambooPack330 = 2;
constexpr int FirstPurchasePack = 7;
constexpr int FirstPayOffer = 11;
constexpr int VipOffer = 12;
// Missing from the player's list until the server has made a flash sale offer.
constexpr int FlashSaleOffer = 13;
constexpr int AdRemoval = 14;
constexpr int NewYearBox = 15;

class PurchasesTest : public ServerTest {
protected:
    int MyId() const { return me->Login["id"].AsInt(); }
    /// The game sends its player's id as a text.
    JObject Mine(JObject params = {}) {
        // Overwrites any udid or uid in the argument, so requests in someone else's name have to
        // be built without this helper.
        params["udid"] = "device-a";
        params["uid"] = QString::number(MyId());
        return params;
    }
    /// {"P": …} or {"E": …}
    JToken Platform(const QString& action, const JObject& params) {
        return Web().Api("/api/" + action, params).Json();
    }
    // Keeps the order of the reply, which the list test compares too.
    QList<int> ProductIds(const JObject& params) {
        QList<int> ids;
        for (const JToken product : Platform("order/getlist", params)["P"].AsArray())
            ids << product["id"].AsInt();
        return ids;
    }
    // Extra fields in `params` go out with the request, which lets a test send prices of its own.
    // The id and count are always set here.
    JToken Order(int product, JObject params = {}) {
        params["id"] = product;
        params["count"] = 1;
        return Platform("order/createorder", Mine(params));
    }
    /// The host's part: pays the order that it was handed.
    QString PayFor(int product) {
        // Makes a fresh order on each call, so a test that also holds an earlier order for the
        // product has two of them. The goods stay undelivered until Deliver().
        const JToken order = Order(product)["P"];
        EXPECT_TRUE(order.IsObject()) << order.ToJsonString().toStdString();
        const JToken paid =
            Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", order["ext"]["payToken"]}});
        EXPECT_THAT(paid, IsJson(R"({"P":true})"));
        return order["orderId"].OptString();
    }
    JToken Deliver() {
        // The uid sent here is not the player's own. The server must go by the logged-in
        // connection, or the deliveries in these tests would come back empty.
        return me->Ask("COrder.GetPayOrderResult", {{"uid", 1}, {"appId", "x"}, {"pkgType", "y"}});
    }
    QString Orders() {
        // Gives the number of orders, a blank and their states, such as "1 3". Without ifnull, an
        // empty table would make group_concat NULL and with it the whole text; now it gives "0 ".
        // In these tests state 1 is an unpaid order and 3 a delivered one.
        return Sql("SELECT count(*) || ' ' || ifnull(group_concat(state), '') FROM pay_order");
    }

    // Runs while the fixture is constructed, after the ServerTest base, so the player is logged in
    // before the test body starts. Mine() relies on this login belonging to device-a.
    std::unique_ptr<GameClient> me = Visitor();
};

TEST_F(PurchasesTest, TheListOffersWhatThePlayerMayBuyWithTheServersPrices) {
    const JArray list = Platform("order/getlist", Mine({{"lang", "en"}}))["P"].AsArray();
    EXPECT_THAT(ProductIds(Mine()),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, FirstPayOffer, VipOffer, AdRemoval, NewYearBox));
    EXPECT_THAT(list[1], IsJson(R"({"id":2,"name":"Basket of Bamboo","payload":[{"bamboo":330}],
        "info":{"name":"Basket of Bamboo","desc":"330 bamboo","img":"bamboo_2","type":0,"bamboo":330,
                "firstPay":false,"bonus":0},
        "usPrice":4.99,"cnPrice":30.0,"googlePlayID":"xiangqi.bamboo.330","order":2})"));
    // The indexes are positions, not product ids: 6 is product 7, 7 is FirstPayOffer and 9 is
    // AdRemoval, because the ids jump from 7 to 11 and 13 is not listed.
    EXPECT_EQ(list[6]["info"]["bonus"].AsInt(), 60);
    EXPECT_EQ(list[7]["payload"][1]["firstPay"].AsInt(), 1);
    EXPECT_THAT(list[9]["payload"], IsJson(R"([{"removeAds":30}])"));
    EXPECT_EQ(list[9]["info"]["type"].AsInt(), 1);
    EXPECT_EQ(Platform("order/getlist", Mine({{"lang", "zh"}}))["P"][0]["name"].AsString(), "一捆竹子");

    // Someone else's id, or no player: the whole table.
    EXPECT_EQ(ProductIds({{"udid", "device-b"}, {"uid", MyId()}}).size(), 12);
}

TEST_F(PurchasesTest, AnOrderIsMadeOnlyForThePlayerOfTheDeviceAndOneProductOfTheList) {
    // Logs in a second real player, so that the second case pairs device-a with an id that exists
    // but belongs to another device.
    const auto other = Visitor("device-b");
    const struct {
        JObject params;
        const Message& refusal;
    } cases[] = {
        {{{"udid", "device-b"}, {"uid", MyId()}, {"id", BambooPack330}, {"count", 1}},
         Messages::NotYourDevice},
        {{{"udid", "device-a"}, {"uid", other->Login["id"]}, {"id", BambooPack330}, {"count", 1}},
         Messages::NotYourDevice},
        {{{"udid", "device-a"}, {"id", BambooPack330}, {"count", 1}}, Messages::NotYourDevice},
        {Mine({{"id", BambooPack330}, {"count", 2}}), Messages::OnlyOne},
        {Mine({{"id", BambooPack330}, {"count", 0}}), Messages::OnlyOne},
        {Mine({{"id", 99}, {"count", 1}}), Messages::NotForSale},
        {Mine({{"id", FlashSaleOffer}, {"count", 1}}), Messages::NoFlashSale},
    };
    for (const auto& [params, refusal] : cases)
        EXPECT_EQ(Platform("order/createorder", params)["E"].OptString(), refusal.En)
            << params.ToString().toStdString();
    // None of the refused requests may leave a row behind.
    EXPECT_EQ(Orders(), "0 ");

    // Prices that the request names change nothing.
    const JToken order = Order(BambooPack330, {{"usPrice", 0.01}, {"cnPrice", 0}, {"payType", "free"}})["P"];
    EXPECT_FLOAT_EQ(order["usPrice"].AsDouble(), 4.99);
    EXPECT_EQ(order["cnPrice"].AsDouble(), 30);
    EXPECT_EQ(Sql("SELECT us_price || ' ' || cn_price FROM pay_order"), "4.99 30.0");
    // Ordering the same product again makes a new order instead of returning the open one.
    EXPECT_NE(order["orderId"].AsString(), Order(BambooPack330)["P"]["orderId"].AsString());
}

TEST_F(PurchasesTest, AnOrderIsPaidOnceByItsTokenAndDeliveredOnceEvenAfterACrash) {
    const JToken order = Order(BambooPack330)["P"];
    const JToken token = order["ext"]["payToken"];
    // A wrong token gets the same answer as an order that does not exist, and the delivery that
    // follows must stay empty.
    EXPECT_EQ(Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", "guess"}})["E"].AsString(),
              Messages::NoSuchOrder.En);
    EXPECT_THAT(Deliver()["rewards"], IsJson("[]"));
    EXPECT_THAT(Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", token}}),
                IsJson(R"({"P":true})"));
    EXPECT_EQ(Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", token}})["E"].AsString(),
              Messages::NoSuchOrder.En);
    // The token goes to the client in the reply but must not appear as such in what the server
    // stores.
    EXPECT_FALSE(StoredBytes().contains(token.AsString().toUtf8()));

    // Paid, waiting: the platform tells only the player's own device.
    EXPECT_THAT(Platform("order/getpayresult", Mine())["P"],
                IsJson(R"([{"payload":[{"bamboo":330}],"count":1}])"));
    // Another device gets an empty list here, not the refusal that createorder gives.
    EXPECT_THAT(Platform("order/getpayresult", {{"udid", "device-b"}, {"uid", MyId()}})["P"], IsJson("[]"));

    // Only the player of the order gets it, whoever else asks.
    EXPECT_THAT(Visitor("device-b")->Ask("COrder.GetPayOrderResult", {{"uid", MyId()}})["rewards"],
                IsJson("[]"));

    // The game stops between the payment and the delivery.
    me.reset();
    Restart();
    // The new login has to find the paid order in the database, since the process that took the
    // payment is gone.
    me = Visitor();
    // Amounts in "rewards" are the new totals, not the gains: a new player has 50 bamboo, and 50 +
    // 330 = 380.
    EXPECT_THAT(Deliver(),
                IsJson(R"({"rewards":[{"id":2,"amount":380}],"vip":0,"removeAdv":0,"firstPayTimes":0})"));
    EXPECT_THAT(Deliver()["rewards"], IsJson("[]"));
    EXPECT_EQ(me->Amount(Bamboo), 380);
    // The second Deliver() found nothing because the order had moved to state 3; its row is kept.
    EXPECT_EQ(Orders(), "1 3");
    EXPECT_THAT(Platform("order/getpayresult", Mine())["P"], IsJson("[]"));
}

TEST_F(PurchasesTest, AnUnpaidOrderIsForgottenAfterADay) {
    const JToken order = Order(BambooPack330)["P"];
    now += Day + 1;
    EXPECT_EQ(
        Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", order["ext"]["payToken"]}})["E"]
            .AsString(),
        Messages::NoSuchOrder.En);
    Order(BambooPack330);
    // One row is left, the order just made, so the expired one was deleted and not merely refused.
    EXPECT_EQ(Orders(), "1 1");
}

TEST_F(PurchasesTest, TheOperatorCanTurnSamplePaymentsOff) {
    const JToken order = Order(BambooPack330)["P"];
    // Takes effect without a restart, even for an order made before the change. The refused
    // payment leaves that order in state 1.
    WriteConfig(R"({"samplePayments": false})");
    EXPECT_EQ(
        Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", order["ext"]["payToken"]}})["E"]
            .AsString(),
        Messages::PaymentsOff.En);
    EXPECT_EQ(Orders(), "1 1");
}

TEST_F(PurchasesTest, EachKindOfProductDeliversItsGoodsAndTheVipTimeAlwaysComesBack) {
    PayFor(VipOffer);
    const JToken vip = Deliver();
    EXPECT_EQ(vip["vip"].AsInt(), 30 * Day);
    // Totals again: the player starts with 2000 coins and 5 each of items 3 and 4, so one pack
    // adds 5000 coins and 5 of each. The second pack brings 12000 and 15.
    EXPECT_THAT(vip["rewards"], IsJson(R"([{"id":1,"amount":7000},{"id":3,"amount":10},{"id":4,"amount":10},
                                            {"id":105,"amount":1},{"id":205,"amount":1},{"id":305,"amount":1}])"));
    // Bought again, the skins are not given twice.
    PayFor(VipOffer);
    // The list leaves out the three skins, as the player already has one of each.
    EXPECT_THAT(Deliver()["rewards"],
                IsJson(R"([{"id":1,"amount":12000},{"id":3,"amount":15},{"id":4,"amount":15}])"));

    PayFor(AdRemoval);
    const JToken adFree = Deliver();
    EXPECT_THAT(adFree["rewards"], IsJson("[]"));
    EXPECT_EQ(adFree["removeAdv"].AsInt(), 30 * Day);
    // An order without VIP time still reports what is left of it. The two VIP packs add up: 30 +
    // 30 = 60 days.
    EXPECT_EQ(adFree["vip"].AsInt(), 60 * Day);
    now += Day;
    // removeAdv is the time that remains, not an end date, so a day later it has shrunk from 30
    // days to 29.
    EXPECT_EQ(me->Ask("User.Reconnect", me->ReconnectParams())["removeAdv"].AsInt(), 29 * Day);
}

TEST_F(PurchasesTest, OnceOnlyProductsAreSoldOnceAndThenLeaveTheList) {
    for (const int product : {FirstPurchasePack, NewYearBox, FirstPayOffer}) {
        // Made while the product is still for sale. Ordering reserves nothing, so the limit has to
        // be checked again at payment, where this order must fail.
        const JToken second = Order(product)["P"];
        PayFor(product);
        EXPECT_EQ(Platform("order/pay",
                           {{"orderId", second["orderId"]}, {"payToken", second["ext"]["payToken"]}})["E"]
                      .AsString(),
                  Messages::OfferTaken.En)
            << product;
        // Nothing has been delivered yet: the payment alone ends the sale.
        EXPECT_EQ(Order(product)["E"].AsString(), Messages::OfferTaken.En) << product;
        EXPECT_FALSE(ProductIds(Mine()).contains(product)) << product;
    }
    const JToken goods = Deliver();
    // One delivery covers all three paid orders and merges them by item. Coins go from 2000 to
    // 20888 and bamboo from 50 to 258.
    EXPECT_THAT(goods["rewards"],
                IsJson(R"([{"id":1,"amount":20888},{"id":2,"amount":258},{"id":3,"amount":10},
                                              {"id":4,"amount":10}])"));
    // Three products were bought, but the count is 1: the other two do not add to it.
    EXPECT_EQ(goods["firstPayTimes"].AsInt(), 1);
    EXPECT_EQ(me->ErrorOf("Business.BuyFirstPay", {{"id", 1}}), Messages::OfferTaken.En);
}

TEST_F(PurchasesTest, TheFirstPayOfferIsTakenOnceWhetherByVideoOrByPaying) {
    EXPECT_EQ(me->Login["firstPayTimes"].AsInt(), 0);
    // This order is open before the video reward is taken, so the payment below checks that the
    // reward blocks orders already made.
    const JToken order = Order(FirstPayOffer)["P"];
    EXPECT_THAT(me->Ask("Business.BuyFirstPay", {{"id", 1}}),
                IsJson(R"({"rewards":[{"id":1,"amount":12000},{"id":3,"amount":10},{"id":4,"amount":10}],
                           "firstPayTimes":1})"));
    EXPECT_EQ(me->ErrorOf("Business.BuyFirstPay", {{"id", 1}}), Messages::OfferTaken.En);
    EXPECT_EQ(
        Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", order["ext"]["payToken"]}})["E"]
            .AsString(),
        Messages::OfferTaken.En);
    EXPECT_FALSE(ProductIds(Mine()).contains(FirstPayOffer));
    EXPECT_EQ(me->Ask("User.Reconnect", me->ReconnectParams())["firstPayTimes"].AsInt(), 1);

    // Paid and not yet delivered, it cannot be had by video either.
    const auto other = Visitor("device-b");
    // Mine() would name device-a and its player, so the request is spelled out for the second one.
    const JObject theirs{
        {"udid", "device-b"}, {"uid", other->Login["id"]}, {"id", FirstPayOffer}, {"count", 1}};
    const JToken paid = Platform("order/createorder", theirs)["P"];
    Platform("order/pay", {{"orderId", paid["orderId"]}, {"payToken", paid["ext"]["payToken"]}});
    // Refused between payment and delivery, before the goods are in the bag.
    EXPECT_EQ(other->ErrorOf("Business.BuyFirstPay", {{"id", 1}}), Messages::OfferTaken.En);
    EXPECT_EQ(other->Ask("COrder.GetPayOrderResult")["firstPayTimes"].AsInt(), 1);
    // 2000 + 10000 coins: the offer was credited once.
    EXPECT_EQ(other->Amount(Coin), 12000);
}

TEST_F(PurchasesTest, RestoreGrantsOnlyWhatTheServerHolds) {
    const JObject restore = Mine({{"id", AdRemoval}});
    EXPECT_EQ(Platform("order/restore", restore)["E"].AsString(), Messages::NothingToRestore.En);
    PayFor(AdRemoval);
    // Paid is not enough. The ad-free time starts with the delivery, and until then there is
    // nothing to restore.
    EXPECT_EQ(Platform("order/restore", restore)["E"].AsString(), Messages::NothingToRestore.En);
    Deliver();
    // Restore reports the time that is left and adds none. No time has passed since the delivery,
    // so it is the full 30 days.
    EXPECT_THAT(Platform("order/restore", restore),
                IsJson(QString(R"({"P":{"removeAds":%1}})").arg(30 * Day)));
    // Bamboo was never bought here, and the answer is the same as for an ad removal that the
    // player does not hold.
    EXPECT_EQ(Platform("order/restore", Mine({{"id", BambooPack330}}))["E"].AsString(),
              Messages::NothingToRestore.En);
    EXPECT_EQ(
        Platform("order/restore", {{"udid", "device-b"}, {"uid", MyId()}, {"id", AdRemoval}})["E"].AsString(),
        Messages::NotYourDevice.En);
    // One day past the 30 that were bought.
    now += 31 * Day;
    EXPECT_EQ(Platform("order/restore", restore)["E"].AsString(), Messages::NothingToRestore.En);
}

class FlashSaleTest : public PurchasesTest {
protected:
    // Raises the win counter in the database directly instead of playing a game. The server must
    // read it afresh when the next offer is asked for.
    void WinAGame() { Sql(QString("UPDATE player SET wins = wins + 1 WHERE id = %1").arg(MyId())); }
    /// Wins until the server makes an offer; the chance grows with every miss.
    JToken WinUntilOffered() {
        // Whether an offer comes is up to chance, so tests cannot count on a particular game. The
        // loop ends after ten wins so that a server that never offers fails the test instead of
        // hanging it.
        for (int game = 0; game < 10; ++game) {
            WinAGame();
            const JToken shown = me->Ask("FlashSales.Show");
            if (shown["canShow"].AsBool())
                return shown;
        }
        ADD_FAILURE() << "no offer";
        return {};
    }
};

TEST_F(FlashSaleTest, AnOfferComesOnlyAfterAWinAndHoldsSkinsOnSaleThatThePlayerLacks) {
    EXPECT_THAT(me->Ask("FlashSales.Query"),
                IsJson(R"({"lastShowTime":0,"lastBuyTime":0,"currentProb":20})"));
    // Asking again and again without a win must never bring an offer, however often the chance is
    // tried.
    for (int asked = 0; asked < 10; ++asked)
        EXPECT_FALSE(me->Ask("FlashSales.Show")["canShow"].AsBool());

    const JToken offer = WinUntilOffered();
    EXPECT_EQ(offer["lastShowTime"].AsInt(), now);
    // Back at the starting value, although misses before the offer may have raised it.
    EXPECT_EQ(offer["currentProb"].AsInt(), 20);
    const JArray skins = offer["skins"].AsArray();
    ASSERT_EQ(skins.Count(), 3);
    for (const JToken skin : skins) {
        EXPECT_EQ(me->Amount(skin.AsInt()), 0);
        // Only skins sold for coins or bamboo, which the default ones are not.
        EXPECT_THAT(QList<int>({102, 103, 104, 202, 203, 204, 302, 303, 304}),
                    testing::Contains(skin.AsInt()));
    }
    // The skins are drawn once. A later query repeats the same three until the offer is closed.
    EXPECT_THAT(me->Ask("FlashSales.Query")["skins"], IsJson(skins.ToJsonString()));
    EXPECT_TRUE(ProductIds(Mine()).contains(FlashSaleOffer));

    me->Ask("FlashSales.Close");
    // Closing drops the key itself, so the check is for its absence and not for an empty list.
    EXPECT_FALSE(me->Ask("FlashSales.Query").AsObject().ContainsKey("skins"));
    // The next offer waits a day.
    WinAGame();
    EXPECT_FALSE(me->Ask("FlashSales.Show")["canShow"].AsBool());
}

TEST_F(FlashSaleTest, TheVideoRewardIsPaidOnceForEachOffer) {
    const JArray skins = WinUntilOffered()["skins"].AsArray();
    const JToken reward = me->Ask("FlashSales.GetAdReward");
    EXPECT_EQ(reward["lastBuyTime"].AsInt(), now);
    EXPECT_EQ(reward["rewards"].AsArray().Count(), 3);
    for (const JToken skin : skins)
        EXPECT_EQ(me->Amount(skin.AsInt()), 1);
    // The video uses the offer up for both ways of getting it: neither a second video nor an order
    // is accepted.
    EXPECT_EQ(me->ErrorOf("FlashSales.GetAdReward"), Messages::NoFlashSale.En);
    EXPECT_EQ(Order(FlashSaleOffer)["E"].AsString(), Messages::NoFlashSale.En);

    // Within the wait after a purchase no offer comes.
    now += 2 * Day;
    // Two days are longer than the one-day wait between offers, so here it is the purchase that
    // holds the next one back.
    WinAGame();
    EXPECT_FALSE(me->Ask("FlashSales.Show")["canShow"].AsBool());
}

TEST_F(FlashSaleTest, APaidOfferDeliversTheSkinsOfferedWhenItWasOrdered) {
    const JArray skins = WinUntilOffered()["skins"].AsArray();
    const JToken order = Order(FlashSaleOffer)["P"];
    // A second order for the same offer is accepted as long as none has been paid.
    EXPECT_FLOAT_EQ(Order(FlashSaleOffer)["P"]["usPrice"].AsDouble(), 1.99);
    Platform("order/pay", {{"orderId", order["orderId"]}, {"payToken", order["ext"]["payToken"]}});
    // Paid once, the same offer cannot be ordered or paid again.
    EXPECT_EQ(Order(FlashSaleOffer)["E"].AsString(), Messages::NoFlashSale.En);

    const JToken delivered = Deliver();
    EXPECT_EQ(delivered["rewards"].AsArray().Count(), 3);
    // The order was made for this set of skins, so the delivery must contain exactly those from
    // the offer.
    for (const JToken skin : skins)
        EXPECT_EQ(me->Amount(skin.AsInt()), 1);
    EXPECT_EQ(me->Ask("FlashSales.Query")["lastBuyTime"].AsInt(), now);
    // Paying also uses up the video reward of this offer.
    EXPECT_EQ(me->ErrorOf("FlashSales.GetAdReward"), Messages::NoFlashSale.En);
}

class ShopTest : public PurchasesTest {
protected:
    void Stock(int item, int amount) {
        // Sets the amount outright instead of adding to it, and replaces an existing row. It works
        // while the player is logged in because purchases go by the stored balance.
        Sql(QString("REPLACE INTO bag VALUES (%1, %2, %3)").arg(MyId()).arg(item).arg(amount));
    }
};

TEST_F(ShopTest, TheOlderShopChargesItsOwnPricesAndNeverBelievesTheClientsCoins) {
    // From 50 bamboo and 2000 coins, 10 bamboo buy 1000 coins.
    EXPECT_THAT(me->Ask("Shop.BuyCoinItem", {{"orderId", 2}}), IsJson(R"({"bamboo":40,"coin":3000})"));
    // This one costs nothing and gives 200 coins, but has a waiting time: at once it is refused,
    // after 600 seconds it works again and brings the coins to 3400.
    EXPECT_THAT(me->Ask("Shop.BuyCoinItem", {{"orderId", 1}}), IsJson(R"({"bamboo":40,"coin":3200})"));
    EXPECT_EQ(me->ErrorOf("Shop.BuyCoinItem", {{"orderId", 1}}), Messages::TooSoon.En);
    now += 600;
    me->Ask("Shop.BuyCoinItem", {{"orderId", 1}});

    // The claimed balance is ignored: 3400 - 900 = 2500 coins, and item 3 goes from 5 to 10.
    EXPECT_THAT(me->Ask("Shop.BuyProp", {{"orderId", 1}, {"coin", 99999999}}),
                IsJson(R"({"bamboo":40,"coin":2500,"prop":{"id":3,"amount":10}})"));
    EXPECT_EQ(me->ErrorOf("Shop.BuyProp", {{"orderId", 5}}), Messages::SoldForMoney.En);
    EXPECT_EQ(me->ErrorOf("Shop.BuyProp", {{"orderId", 9}}), Messages::NotForSale.En);

    Stock(Coin, 100);
    // The request claims a million coins, but the bag holds 100.
    EXPECT_THAT(me->ErrorOf("Shop.BuySkin", {{"skinId", 204}, {"coin", 1000000}}), Mentions("Not enough"));
    EXPECT_EQ(me->Amount(204), 0);
    // Exactly the price of the skin: a balance equal to the price is enough and leaves 0. This
    // time the request claims 0 coins, which must not matter either.
    Stock(Coin, 8000);
    EXPECT_THAT(me->Ask("Shop.BuySkin", {{"skinId", 204}, {"coin", 0}}),
                IsJson(R"({"bamboo":40,"coin":0,"skin":{"id":204,"amount":1}})"));
    Stock(Coin, 8000);
    EXPECT_EQ(me->ErrorOf("Shop.BuySkin", {{"skinId", 204}}), Messages::AlreadyOwned.En);
    // Skins of VIP and of the seasons are not sold, nor is what is not a skin.
    for (const int item : {105, 206, 3, 999})
        EXPECT_EQ(me->ErrorOf("Shop.BuySkin", {{"skinId", item}}), Messages::NotForSale.En) << item;
    // None of the refused purchases above took any coins.
    EXPECT_EQ(me->Amount(Coin), 8000);
}

TEST_F(ShopTest, ABoughtSkinCanBeUsed) {
    Stock(Bamboo, 120);
    me->Ask("Business.Buy", {{"OrderID", 203}});
    // The reply lists the skin in use for each of three kinds. The one under 201 changes to 203,
    // while the other two keep their defaults.
    EXPECT_THAT(me->Ask("Item.UseSkin", {{"id", 203}}), IsJson(R"({"101":101,"201":203,"301":301})"));
    EXPECT_EQ(me->Amount(Bamboo), 0);
}

class RedeemTest : public PurchasesTest {
protected:
    /// What the command says, or why it cannot.
    QString AddCode(const QStringList& arguments) {
        try {
            // Works on the folder of the running server, so a code added here can be redeemed
            // without a restart.
            return Operator::Run(folder.path(), "add-code", arguments);
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
    }
    void AddCode(const QString& code, int item, int amount, int uses) {
        // The braces make a single QStringList, which selects the overload above.
        AddCode({code, QString::number(item), QString::number(amount), QString::number(uses)});
    }
    JToken Redeem(const QString& code, const QString& device = "device-a") {
        // Here uid carries the device's name, not the player's number that the order requests
        // send.
        return Platform("client/useredeemcode",
                        {{"appId", "a"}, {"pkgType", "b"}, {"uid", device}, {"code", code}});
    }
};

TEST_F(RedeemTest, ACodeCreditsTheServerOncePerPlayerUntilItsUsesRunOut) {
    AddCode("Spring2027", 100, 500, 2);
    AddCode("CARDS", 92, 3, 5);
    // Blanks around the code and its letter case do not matter. Item 100 is credited as coins:
    // 2000 + 500 = 2500.
    EXPECT_THAT(Redeem(" spring2027 "), IsJson(R"({"P":[{"ItemId":100,"Amount":500,"Total":2500}]})"));
    EXPECT_EQ(me->Amount(Coin), 2500);
    EXPECT_EQ(Redeem("SPRING2027")["E"].AsString(), Messages::CodeUsed.En);
    // Item 92 starts at 5, so 3 more make 8.
    EXPECT_THAT(Redeem("cards"), IsJson(R"({"P":[{"ItemId":92,"Amount":3,"Total":8}]})"));

    const auto second = Visitor("device-b");
    const auto third = Visitor("device-c");
    EXPECT_EQ(Redeem("spring2027", "device-b")["P"][0]["Total"].AsInt(), 2500);
    // The code had two uses, and device-a and device-b have taken them. The third player's coins
    // stay at 2000.
    EXPECT_EQ(Redeem("spring2027", "device-c")["E"].AsString(), Messages::CodeUsedUp.En);
    EXPECT_EQ(third->Amount(Coin), 2000);
    // No player has logged in from this device, so there is nobody to credit.
    EXPECT_EQ(Redeem("cards", "device-unknown")["E"].AsString(), Messages::NotLoggedIn.En);
    EXPECT_FALSE(StoredBytes().contains("SPRING2027"));
}

TEST_F(RedeemTest, GuessesAreSlowedDownForEachDevice) {
    AddCode("RIGHT1", 100, 10, 100);
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(Redeem(QString("WRONG%1").arg(guess))["E"].AsString(), Messages::NoSuchCode.En);
    // After five wrong guesses even a correct code is refused, so the reply no longer tells
    // whether a guess was right.
    EXPECT_EQ(Redeem("RIGHT1")["E"].AsString(), Messages::TooManyCodes.En);
    // A text too long to be a code is turned down before the limit on guesses is looked at, hence
    // the different refusal.
    EXPECT_EQ(Redeem(QString(200, 'A'))["E"].AsString(), Messages::NoSuchCode.En);
    const auto other = Visitor("device-b");
    // The count is kept per device: device-b can redeem while device-a is still blocked.
    EXPECT_EQ(Redeem("RIGHT1", "device-b")["P"][0]["Amount"].AsInt(), 10);
    now += 3600;
    EXPECT_EQ(Redeem("RIGHT1")["P"][0]["Amount"].AsInt(), 10);
}

TEST_F(RedeemTest, TheOperatorAddsOnlyCodesThatCanBeRedeemed) {
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"ABCD", "100", "1", "1"}, "The code ABCD gives 1 of item 100, 1 times."},
        {{"ABCD", "100", "1", "1"}, "That code exists already"},
        {{"AB", "100", "1", "1"}, "A code has 4 to 32 letters and digits"},
        {{"AB CD", "100", "1", "1"}, "A code has 4 to 32 letters and digits"},
        {{"EFGH", "50", "1", "1"}, "There is no item 50"},
        {{"EFGH", "100", "0", "1"}, "A code gives 1 to 100000"},
        {{"EFGH", "100", "1", "0"}, "A code has 1 to 1000000 uses"},
    };
    for (const auto& [arguments, says] : cases) {
        EXPECT_THAT(AddCode(arguments), Mentions(says)) << arguments.join(' ').toStdString();
    }
}

} // namespace
