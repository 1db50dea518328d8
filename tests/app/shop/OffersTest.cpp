/*
 * Exercises the offers outside the mall: the first pack, redeem codes, the older shop, and the
 * dialogs for flash sales, ad removal and gifts. The tests act through the screens, or call a
 * module or dialog directly where the screen would not allow the case, and then compare the bag's
 * amounts. Several call Begin a second time to see what outlasts a launch, and the redeem test
 * runs its own server program so that it can add a code first. The host's SupportIAP setting
 * decides whether the first pack is offered for a video or for money.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "journeys/Journey.h"
#include "journeys/ServerProgram.h"
#include "shop/model/FirstPayModule.h"
#include "shop/model/FlashSalesModule.h"
#include "shop/model/IAPModule.h"
#include "shop/screens/CDKeyDialog.h"
#include "shop/screens/FirstPayDialog.h"
#include "shop/screens/FlashSalesDialog.h"
#include "shop/screens/GetItemDialog.h"
#include "shop/screens/NewYearGiftDialog.h"
#include "shop/screens/RemoveAdsDialog.h"
#include "shop/screens/ShopBoard.h"
#include "shop/screens/StoreBoard.h"
#include "shop/screens/VipDialog.h"
#include "social/model/BagModule.h"

#include <QTemporaryDir>

using namespace GameClient;

namespace {

class OffersTest : public Testing::Journey {
protected:
    // Runs after the test body, even when an ASSERT left it early, and before the base fixture is
    // destroyed. It also runs when the body has already quit.
    ~OffersTest() override { Quit(); }

    // Takes a plain int because item IDs also come from data; ItemType values are cast to it.
    static int Amount(int id) { return Client::Ins->Bag->AcquireItemInfo(id)->Amount; }
    static int Coins() { return Amount(int(ItemType::Coin)); }
    /// Purchases for money are on, as the desktop has them by default.
    static inline const JObject Purchases{{"Config", JObject{{"SupportIAP", true}}}};
    // With this the first pack shows "videoFirstPay"; with Purchases it shows "buyFirstPay".
    static inline const JObject NoPurchases{{"Config", JObject{{"SupportIAP", false}}}};
};

TEST_F(OffersTest, TheFirstPackIsTakenForAVideoOnceAndThenGone) {
    Begin({.host = NoPurchases});
    ASSERT_TRUE(Sees("firstPayButton"));
    Choose("firstPayButton");
    WaitFor("videoFirstPay");
    const int coins = Coins();
    Choose("videoFirstPay");
    Advance(6);
    WaitFor("collect");
    // The expected gain is read from the offer's own data, so changing the reward there does not
    // break the test.
    const int reward = Client::Ins->FirstPay->Info.Data->Rewards[0].Amount;
    EXPECT_EQ(Coins(), coins + reward);
    Choose("collect");
    WaitForMainMenu();
    EXPECT_FALSE(Sees("firstPayButton"));

    // The server counts it: the next launch offers it no more, and a claim at the socket is refused.
    Begin({.host = NoPurchases});
    EXPECT_FALSE(Sees("firstPayButton"));
    std::optional<bool> claimed;
    // The button is gone, so the claim is made on the module directly. An empty `claimed` means no
    // answer yet, while false means refused; a plain bool could not tell the two apart.
    Client::Ins->FirstPay->Info.GetReward({this, [&](bool done) { claimed = done; }});
    WaitUntil([&] { return claimed.has_value(); });
    EXPECT_FALSE(*claimed);
    EXPECT_EQ(Coins(), coins + reward);
}

TEST_F(OffersTest, ACodeIsRedeemedOnceAndTheServerHoldsWhatItGave) {
    // Declared before the server, so the directory is removed only after the server object is
    // destroyed.
    const QTemporaryDir serverData;
    Testing::ServerProgram server(serverData.path());
    server.WaitUntilListening();
    Testing::ServerProgram::Operate(serverData.path(), {"--add-code", "SPRING2027", "100", "1500", "10"});
    Begin({.options = {.server = server.socketUrl, .services = server.servicesUrl}, .language = "en"});
    const int coins = Coins();

    UI::CDKeyDialog::Show();
    WaitFor("code");
    // Pressed with nothing typed yet: the dialog must answer with the tip to enter a code.
    Choose("redeem");
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::CDKey_Enter_Tip)));
    Click("code");
    // The code was added in capitals and is typed in small letters, so redeeming must ignore case.
    Type("spring2027");
    Choose("redeem");
    WaitUntil([&] { return Coins() == coins + 1500; });
    Picture("offers/en-upright-redeemed");

    Choose("redeem");
    // A refusal changes no amount that could be waited for, so a second is let pass before
    // checking that the coins stayed.
    Advance(1);
    EXPECT_EQ(Coins(), coins + 1500);
    Quit();

    // What the code gave is the server's, not only this client's.
    Begin({.options = {.server = server.socketUrl, .services = server.servicesUrl}, .language = "en"});
    EXPECT_EQ(Coins(), coins + 1500);
    // The server and its directory are locals and are destroyed when the body ends, before the
    // fixture's destructor runs. Quitting here ends the client while its server still exists.
    Quit();
}

TEST_F(OffersTest, ABrokenRedeemAnswerGrantsNothingAndSaysSo) {
    Begin();
    const int coins = Coins();
    // In turn: an object where a list is expected, an entry without Amount, the ItemId 5000, and
    // an empty list. Take must return no text for each, and the coins are compared once after all
    // four.
    for (const char* answer : {R"({"ItemId": 100, "Amount": 5})", R"([{"ItemId": 100}])",
                               R"([{"ItemId": 5000, "Amount": 1}])", "[]"})
        EXPECT_FALSE(UI::CDKeyDialog::Take(JToken::Parse(answer)).has_value()) << answer;
    EXPECT_EQ(Coins(), coins);
    // A good answer may mix entries with and without Total. Item 100 is the coins, which must then
    // stand at the 2005 given as its Total.
    const std::optional<QString> got = UI::CDKeyDialog::Take(
        JToken::Parse(R"([{"ItemId": 100, "Amount": 5, "Total": 2005}, {"ItemId": 92, "Amount": 2}])"));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(Coins(), 2005);
    EXPECT_TRUE(got->startsWith(" "));
}

TEST_F(OffersTest, TheOlderShopSellsAtTheServersPricesAndOpensOnAnyTab) {
    Begin({.language = "en"});
    // An event's tab number is data: one that names no tab opens the first.
    UI::ShopBoard::Show(7);
    WaitFor("shopBamboo");
    EXPECT_TRUE(Get("shopBambooTab")->property("isOn").toBool());
    Choose("shopPropTab");
    WaitFor("shopBuyProp");
    const int cards = Amount(int(ItemType::BackCard));
    const int coins = Coins();
    // The first offer: undo cards.
    QQuickItem* undoCards = nullptr;
    // Cells share the button name, so the cell is chosen by its PropId and the button itself is
    // handed to Click.
    for (UI::ShopPropItem* cell : Toolkit::GetComponentsInChildren<UI::ShopPropItem>(Window().contentItem()))
        if (cell->isVisible() && cell->Data() && cell->Data()->PropId == 101)
            for (QQuickItem* button : Toolkit::GetComponentsInChildren<QQuickItem>(cell))
                if (button->objectName() == "shopBuyProp")
                    undoCards = button;
    ASSERT_NE(undoCards, nullptr);
    Click(undoCards);
    WaitFor("collect");
    // The server's prices: five undo cards for 900 coins, whatever the client holds.
    EXPECT_EQ(Amount(int(ItemType::BackCard)), cards + 5);
    EXPECT_EQ(Coins(), coins - 900);
    Choose("collect");
    Picture("offers/en-upright-older-shop-props");
    Choose("shopCoinTab");
    WaitFor("shopCoins");
    Picture("offers/en-upright-older-shop-coins");
}

TEST_F(OffersTest, EveryOfferFitsUprightAndOnTv) {
    // Each language gives eleven pictures upright and nine on TV, where the two video offers are
    // left out: 40 in all. Each dialog is closed before the next opens, so that pictures do not
    // overlap.
    for (const QString language : {"zh", "en"}) {
        for (const bool tv : {false, true}) {
            const QString name = "offers/" + language + (tv ? "-tv-" : "-upright-");
            Begin({.options = {.tv = tv}, .language = language, .host = NoPurchases});
            // The offers for videos, where videos play.
            if (!tv) {
                UI::FirstPayDialog::Show();
                WaitFor("videoFirstPay");
                Picture(name + "first-pay-video");
                Back();
                UI::VipDialog::Show();
                WaitFor("vipDesc");
                Picture(name + "vip-video");
                Back();
            }
            std::vector<ItemInfo> many;
            // Six entries with amounts from 10 to 2020 show the dialog with many cells and with
            // numbers of different widths.
            for (const int id : {1, 2, 3, 4, 5, 202})
                many.emplace_back(id, 10 * id);
            UI::GetItemDialog::Show("Received", many);
            Advance(0.5);
            Picture(name + "received-many");
            Choose("collect");
            UI::CDKeyDialog::Show();
            WaitFor("code");
            Picture(name + "redeem");
            Back();
            // Sets the sale by hand instead of waiting for one to come up, so the same three skins
            // are pictured in each run. The second argument points into the module's own table.
            Client::Ins->FlashSales->Info.emplace(
                JObject::Parse(
                    R"({"lastShowTime": 1, "lastBuyTime": 0, "currentProb": 20, "skins": [102, 203, 303]})")
                    .value(),
                &Client::Ins->FlashSales->FlashSalesDataDic.at(1));
            UI::FlashSalesDialog::Show();
            WaitFor("saleSkin");
            Picture(name + "flash-sale");
            Back();

            // Begins again with purchases on, because the dialogs from here on are pictured with
            // their buttons for money. The first pack's dialog, shown upright for a video above,
            // now appears with "buyFirstPay".
            Begin({.options = {.tv = tv}, .language = language, .host = Purchases});
            UI::RemoveAdsDialog::Show();
            WaitFor("daysLeft");
            Picture(name + "remove-ads");
            Back();
            UI::StoreBoard::Show();
            WaitFor("buyPack");
            Picture(name + "bamboo-store");
            Back();
            UI::NewYearGiftDialog::Show();
            WaitFor("buyNewYearBox");
            Picture(name + "new-year-box");
            Back();
            UI::FirstPayDialog::Show();
            WaitFor("buyFirstPay");
            Picture(name + "first-pay");
            Back();
            UI::ShopBoard::Show(0);
            WaitFor("shopBuyPack");
            Picture(name + "older-shop-bamboo");
            Choose("shopPropTab");
            WaitFor("shopBuyProp");
            Picture(name + "older-shop-props");
            Back();
        }
    }
}

} // namespace
