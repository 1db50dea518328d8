/*
 * Runs the shop in the live game, with its login, bag and clock, and checks which offers are
 * listed, what a purchase leaves in the bag and when the free gifts return. Purchases answer
 * through Note(), which gathers the results in `answers`, so a test has to Settle() before it
 * reads them or an amount. Tests of stored claims start the game twice, and the second start works
 * from what the first one saved.
 */
#include "shop/model/ShopModule.h"

#include "app/social/ModelTest.h"
#include "client/core/ClientConfig.h"
#include "client/core/Services.h"
#include "framework/store/PrefstoreAES.h"
#include "online/model/RankService.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

class ShopModuleTest : public Testing::ModelTest {
protected:
    static ShopModule& Shop() { return *Client().Shop; }

    static std::vector<int> Ids(const ShopModule::Rows& rows) {
        std::vector<int> ids;
        for (const ShopItemData* row : rows)
            ids.push_back(row->ID);
        return ids;
    }
};

TEST_F(ShopModuleTest, BuyingTakesBothTotalsFromTheServer) {
    LogIn();
    Shop().GetPropByType(ItemType::TipCard)->Buy(Note());
    Shop().GetPropByType(ItemType::ResetCard)->Buy(Note()); // too dear
    Shop().GetFreeBamboo().front()->Buy(Note());
    Settle();

    // A new player holds 2,000 coins, 5 tip cards and 50 bamboo. The tip card costs 200 coins and
    // adds 1, the refused reset card changes no total, and the free offer adds 10 bamboo.
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_EQ(Coins(), 1800);
    EXPECT_EQ(Entry(ItemType::TipCard).Amount, 6);
    EXPECT_EQ(Entry(ItemType::Bamboo).Amount, 60);
    EXPECT_EQ(Shop().GetPropByType(ItemType::Vip), nullptr);
}

TEST_F(ShopModuleTest, AResetCardCanBeEarnedBoughtAndUsed) {
    LogIn();
    // One video adds 100 bamboo, so five raise the 50 of a new player to 550, enough for the card
    // that is too dear in the test above.
    for (int video = 0; video < 5; ++video)
        Player().GetAdBamboo();
    Shop().GetPropByType(ItemType::ResetCard)->Buy(Note());
    // The purchase has to be answered first, since Use() needs the card in the bag.
    Settle();
    Entry(ItemType::ResetCard).Use(1, {}, Note());
    Settle();

    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(Entry(ItemType::ResetCard).Amount, 0);
}

TEST_F(ShopModuleTest, TheCoinOffersDependOnTheEditionAndOnTodaysClaim) {
    Start();
    Shop().FreeAdClickTimes = 1;
    Shop().FreeAdClickTime = StartSecond - 12 * 3600; // the day's first second
    Shop().Save();

    Start();
    ClientConfig& config = *Client().Config;
    config.SupportIAP = false;
    // The claim falls on today's first second and so counts as today's. Without purchases offer 1
    // is listed all the same; with them it gives way to 2, 3 and 4.
    EXPECT_THAT(Ids(Shop().GetCoinShopDataList()), ElementsAre(1));
    config.SupportIAP = true;
    EXPECT_THAT(Ids(Shop().GetCoinShopDataList()), ElementsAre(2, 3, 4));

    // One second earlier is yesterday, so the claim has lapsed and offer 1 is back. The stored
    // count is 0 by then; the default of -1 tells that from a missing key.
    --Shop().FreeAdClickTime;
    EXPECT_THAT(Ids(Shop().GetCoinShopDataList()), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(Tessel::Security::PrefstoreAES::GetInt("FreeAdClickTimes", -1), 0);

    config.TVMode = true;
    EXPECT_THAT(Ids(Shop().GetCoinShopDataList()), ElementsAre(2, 3, 4));
}

TEST_F(ShopModuleTest, TheRedPointComesBackTenMinutesAfterAClaimEvenAcrossLaunches) {
    Start();
    Advance(2);
    EXPECT_TRUE(Shop().NotifyMark.IsNotify());
    Shop().SetFreeCoinTime();
    Advance(5);
    Shop().SetFreeBambooTime();
    EXPECT_EQ(Shop().GetRemainFreeBamboonTime(), 600);

    Start();
    // Coins were claimed five seconds before bamboo. This step stops one second short of the
    // coins' return, and the next reaches it while bamboo still has to wait.
    Step(1000 * (Shop().GetRemainFreeCoinTime() - 1));
    EXPECT_FALSE(Shop().NotifyMark.IsNotify());
    Step(1000);
    EXPECT_TRUE(Shop().CanFreeCoin() && !Shop().CanBamboo());
    Advance(2);
    EXPECT_TRUE(Shop().NotifyMark.IsNotify());
}

TEST_F(ShopModuleTest, SkinsAreListedOwnedFirstAndNotBeforeTheirSeason) {
    LogIn();
    JArray table;
    const auto offer = [&](int item, ItemType price) {
        // A price is given by type, but a shop row names its currency by item ID, hence the
        // lookup.
        const int currency = Client().Item->FindItemByType(price)->ID;
        table.Add(JObject{{"ID", item},
                          {"OrderID", item},
                          {"Tag", ShopType::Skin},
                          {"ItemID", item},
                          {"ItemAmount", 1},
                          {"CurrencyID", currency},
                          {"CurrencyAmount", 9},
                          {"Title", ""},
                          {"Icon", 0}});
    };
    const std::tuple<int, ItemType, QString> skins[] = {
        {312, ItemType::Season, ""},  {313, ItemType::Vip, ""},      {314, ItemType::Bamboo, "x|3"},
        {315, ItemType::Coin, "x|4"}, {316, ItemType::Season, "12"}, {317, ItemType::Coin, ""},
    };
    for (const auto& [id, price, param] : skins) {
        AddItem(id, ItemType::PieceSkin, param);
        offer(id, price);
    }
    offer(999, ItemType::Coin); // unknown
    offer(1, ItemType::Coin);   // no skin
    Client().Item->FindItemById(316)->SetAmount(1, false);
    UI::Services::Rank->SetSeason(2, 3);

    ShopModule shop;
    shop.Init({{"Shop", table}}, {});
    // The owned 316 leads. The others follow by currency and not by OrderID: bamboo, coin, vip,
    // season. 315 is held back because the 4 in its parameter is beyond the 3 passed to SetSeason,
    // which the 3 of 314 is not.
    EXPECT_THAT(Ids(shop.GetSkinItemData(SkinType::Piece)), ElementsAre(316, 314, 317, 313, 312));
    // The direct lookup still finds 315, which the list holds back, but only under its own skin
    // type.
    EXPECT_EQ(shop.GetShopItemDataByTypeAndItemID(SkinType::Piece, 315)->OrderID, 315);
    EXPECT_EQ(shop.GetShopItemDataByTypeAndItemID(SkinType::Background, 315), nullptr);
    EXPECT_THAT(shop.GetSkinItemData(SkinType::None), ElementsAre());
    ExpectLoggedError("没有该皮肤ID");
}

} // namespace
