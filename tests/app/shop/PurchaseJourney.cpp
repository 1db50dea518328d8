/*
 * Follows purchases for money from the product list through the desktop's sample store to the
 * goods in the bag. ListProducts has to come before a product is read or its button sought,
 * PayInSampleStore then confirms the payment, and each test waits for its own sign of delivery.
 * The tests cover a pack whose bamboo buys a board, a payment cut off before delivery, and two
 * products that are bought once. Calling Begin again within a test stands for the next launch.
 */
#include "client/core/Client.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "journeys/Journey.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/AdService.h"
#include "shop/model/AdsModule.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "shop/screens/MallPayItem.h"
#include "shop/screens/MallSkinItem.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SkinModule.h"
#include "toolkit/widgets/Label.h"

using namespace GameClient;

namespace {

class PurchaseJourney : public Testing::Journey {
protected:
    // Quits the client before the base fixture is destroyed, also when an ASSERT ended the body
    // early.
    ~PurchaseJourney() override { Quit(); }

    static int Amount(ItemType type) { return Client::Ins->Bag->AcquireItemInfo(type)->Amount; }
    static int Bamboo() { return Amount(ItemType::Bamboo); }

    // The type of Data() depends on the cell: a PayRow variant for MallPayItem, a ShopItemData
    // pointer for MallSkinItem. ButtonIn passes it on unchecked, so the test has to handle an
    // empty row itself.
    template <class Cell, class Test>
    static QQuickItem* ButtonIn(const QString& button, Test test) {
        for (Cell* cell : Toolkit::GetComponentsInChildren<Cell>(Window().contentItem()))
            if (cell->isVisible() && test(cell->Data()))
                for (QQuickItem* found : Toolkit::GetComponentsInChildren<QQuickItem>(cell))
                    if (found->objectName() == button && found->isVisible())
                        return found;
        throw std::runtime_error(("no " + button).toStdString());
    }
    static QQuickItem* PackButton(int id) {
        // Two checks are needed: get_if gives null when the row holds something other than a
        // product, and the product pointer it finds may itself be null.
        return ButtonIn<UI::MallPayItem>("buy", [id](const UI::PayRow& row) {
            const auto* pack = std::get_if<IAPProductPtr>(&row);
            return pack && *pack && (*pack)->ID == id;
        });
    }
    static QQuickItem* SkinButton(int id, const QString& button) {
        return ButtonIn<UI::MallSkinItem>(
            button, [id](const ShopItemData* row) { return row && row->Item && row->Item->ID == id; });
    }
    /// Returns once the platform has answered a list asked for now, and so every one asked before.
    void ListProducts() {
        // The callback sets this local by reference, so the function must not return before the
        // wait has seen it set.
        bool listed = false;
        Client::Ins->IAP->UpdateProducts({this, [&] { listed = true; }});
        WaitUntil([&] { return listed; });
    }
    /// Pays in the desktop's sample store, which names the product and its price.
    void PayInSampleStore(const QString& product) {
        // Only confirms the payment. Delivery comes later, and the caller must wait for it by its
        // own sign, such as "collect" or a changed amount.
        WaitFor(LocalizedUtil::t(LString::HOST_SAMPLE_STORE));
        EXPECT_TRUE(Sees(product)) << product.toStdString();
        Choose(LocalizedUtil::t(LString::HOST_SAMPLE_PAY));
    }
};

TEST_F(PurchaseJourney, ABambooPackPaysForABoardThatIsPlayedOn) {
    Begin({.language = "en"});
    const int bamboo = Bamboo();
    Choose("bambooButton");
    WaitFor("bambooTab");
    ListProducts();
    Step();
    // Read only after ListProducts, which fills the list. The product's own Bamboo() then gives
    // the expected gain, so no amount is written here.
    const IAPProductPtr basket = Client::Ins->IAP->Products.at(2);
    Click(PackButton(basket->ID));
    PayInSampleStore(basket->Name);
    WaitFor("collect");
    EXPECT_EQ(Bamboo(), bamboo + basket->Bamboo());
    EXPECT_TRUE(Sees(QString::number(Bamboo())));
    Picture("purchase/en-upright-pack-received");
    Choose("collect");

    // A board priced in bamboo, bought and put on.
    Choose("skinTab");
    Choose("boardTab");
    Step();
    const ShopItemData* board = nullptr;
    // There is no early exit, so the last affordable board priced in bamboo is the one bought.
    for (const ShopItemData* row : Client::Ins->Shop->GetSkinItemData(SkinType::Chessboard))
        if (row->Currency && row->Currency->ItemType == ItemType::Bamboo && row->CurrencyAmount <= Bamboo())
            board = row;
    ASSERT_NE(board, nullptr);
    const int beforeBoard = Bamboo();
    Click(SkinButton(board->Item->ID, "buySkin"));
    Choose("confirm");
    WaitUntil([&] { return Client::Ins->Bag->AcquireItemInfo(board->Item->ID)->Amount > 0; });
    // The exact price must be gone, neither more nor less, once the board is in the bag.
    EXPECT_EQ(Bamboo(), beforeBoard - board->CurrencyAmount);
    Step();
    Click(SkinButton(board->Item->ID, "useSkin"));
    // Compares pointers: the skin in use must be the very item the shop row refers to.
    WaitUntil([&] { return Client::Ins->Skin->GetCurrentSkin(SkinType::Chessboard) == board->Item; });
    Picture("purchase/en-upright-board-bought");

    Back();
    WaitForMainMenu();
    Choose("localGame");
    WaitFor("LocalSelectBoard");
    Choose("easy");
    WaitFor("GameBoard");
    Advance(2);
    // Checked again with a game running, since the choice made in the mall must also hold at the
    // table.
    EXPECT_EQ(SkinModule::CurrentSkinId(SkinType::Chessboard), board->Item->ID);
    Picture("purchase/en-upright-table-on-the-new-board");
}

TEST_F(PurchaseJourney, APackPaidBeforeTheGameDiesIsDeliveredOnceAtTheNextLogin) {
    Begin({.language = "en"});
    const int bamboo = Bamboo();
    ListProducts();
    const IAPProductPtr bundle = Client::Ins->IAP->Products.at(1);

    // The store is paid, and the game is gone before it could ask for the goods.
    std::optional<bool> paid;
    // StartPay gets a pay step that hands the order to the platform and merely notes whether an
    // answer came. The step's own callback is left unnamed and is never called, so the flow stops
    // between payment and delivery.
    bundle->PayOrder->StartPay(bundle->OtherInfo,
                               [this, &paid](const JObject& data, Toolkit::Callback<std::optional<JObject>>) {
                                   Client::Ins->Native->Order(data, {this, [&](const NativeAnswer& answer) {
                                                                         paid = answer.has_value();
                                                                     }});
                               },
                               {this, [](const std::optional<JObject>&) {}});
    PayInSampleStore(bundle->Name);
    WaitUntil([&] { return paid.has_value(); });
    ASSERT_TRUE(*paid);
    // Paid, yet nothing delivered: this is the state the next launch has to recover from.
    EXPECT_EQ(Bamboo(), bamboo);
    Quit();

    Begin({.language = "en"});
    // Nothing is clicked here; logging in alone must bring the goods. If the player had 100 bamboo
    // and the bundle gives 50, the balance reads 100 before quitting, 150 now, and still 150 after
    // the third launch.
    WaitUntil([&] { return Bamboo() == bamboo + bundle->Bamboo(); });
    EXPECT_TRUE(Sees(LocalizedUtil::t(LString::OrderReSend)));
    Begin({.language = "en"});
    // Leaves time for a second delivery to arrive, which the balance would then show.
    Advance(2);
    EXPECT_EQ(Bamboo(), bamboo + bundle->Bamboo());
}

TEST_F(PurchaseJourney, TheFirstPackAndAdRemovalAreBoughtOnce) {
    Begin({.language = "en"});
    // The offers show whenever the main menu comes back once the list is in.
    ListProducts();
    Choose("shopButton");
    Back();
    WaitForMainMenu();
    ASSERT_TRUE(Sees("firstPayButton"));
    const int coins = Amount(ItemType::Coin);
    Choose("firstPayButton");
    WaitFor("buyFirstPay");
    Choose("buyFirstPay");
    PayInSampleStore(Client::Ins->IAP->firstPayIAP->Name);
    WaitFor("collect");
    EXPECT_GT(Amount(ItemType::Coin), coins);
    Choose("collect");
    WaitForMainMenu();
    EXPECT_FALSE(Sees("firstPayButton"));
    Begin({.language = "en"});
    // The list is fetched and the menu revisited just as before, so a missing button now means the
    // pack was bought, not that the products had yet to load.
    ListProducts();
    Choose("shopButton");
    Back();
    WaitForMainMenu();
    EXPECT_FALSE(Sees("firstPayButton"));

    ASSERT_TRUE(Sees("removeAdsButton"));
    Choose("removeAdsButton");
    WaitFor("buyRemoveAds");
    Choose("buyRemoveAds");
    PayInSampleStore(Client::Ins->IAP->removeAdsIAP->Name);
    WaitUntil([] { return Client::Ins->Player->RemoveAdv > 0; });
    Step();
    // Read right after the purchase, while the label still shows the full 30.0 days.
    EXPECT_EQ(Get<Toolkit::Label>("daysLeft")->Text(),
              LocalizedUtil::t(LString::RemoveAds_Surplus_DayNum, "30.0"));
    EXPECT_FALSE(Sees("SampleBanner"));
    Picture("purchase/en-upright-ads-removed");
    Back();

    // No banner and no interstitial afterwards.
    Client::Ins->Ads->ShowBanner();
    UI::Services::Ad->ShowInter(AdsModule::OnlineGameOver);
    Step();
    // Both ads were asked for explicitly just above, so their absence shows that the purchase
    // holds them back, not merely that nothing requested them.
    EXPECT_FALSE(Sees("SampleBanner") || Sees("SampleInterstitial"));
}

} // namespace
