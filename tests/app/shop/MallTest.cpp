/*
 * Drives the mall through its interface: opens it from the main menu and the top bar, buys a prop,
 * a chest of coins and a board, and pictures its pages in four languages, upright and on TV. Each
 * test calls Begin first, because the helpers read Client::Ins and the current window. Purchases
 * settle some time after the click, so an amount is read before the click and the change is waited
 * for afterwards.
 */
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "journeys/Journey.h"
#include "shop/model/ShopModule.h"
#include "shop/screens/MallBoard.h"
#include "shop/screens/MallSkinItem.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SkinModule.h"
#include "toolkit/widgets/Label.h"

using namespace GameClient;
using UI::MallBoard;

namespace {

// The button helpers search the window anew at each call. That matters because a skin's cell
// offers "buySkin" before the purchase and "useSkin" after it.
class MallTest : public Testing::Journey {
protected:
    static int Amount(ItemType type) { return Client::Ins->Bag->AcquireItemInfo(type)->Amount; }
    /// The button of that name in the visible cell that shows `title`.
    static QQuickItem* ButtonOf(const QString& title, const QString& button) {
        // The title must match a visible label exactly. From there the walk climbs parent by
        // parent and searches each ancestor's whole subtree, so the nearest ancestor that holds a
        // visible button of that name decides.
        for (QQuickItem* label : Toolkit::GetComponentsInChildren<Toolkit::Label>(Window().contentItem())) {
            if (label->isVisible() && static_cast<Toolkit::Label*>(label)->Text() == title) {
                for (QQuickItem* cell = label; cell; cell = cell->parentItem())
                    for (QQuickItem* found : Toolkit::GetComponentsInChildren<QQuickItem>(cell))
                        if (found->objectName() == button && found->isVisible())
                            return found;
            }
        }
        // Throwing puts both names in the failure and keeps a null item from reaching Click.
        throw std::runtime_error(("no " + button + " beside " + title).toStdString());
    }
    /// The button of that name in the visible cell of the skin.
    static QQuickItem* SkinButton(int skinId, const QString& button) {
        // Matching by skin ID instead of title makes this independent of the language. Data() is
        // tested first because a cell may have no row.
        for (UI::MallSkinItem* cell :
             Toolkit::GetComponentsInChildren<UI::MallSkinItem>(Window().contentItem()))
            if (cell->isVisible() && cell->Data() && cell->Data()->Item->ID == skinId)
                for (QQuickItem* found : Toolkit::GetComponentsInChildren<QQuickItem>(cell))
                    if (found->objectName() == button && found->isVisible())
                        return found;
        throw std::runtime_error(("no " + button + " for skin " + QString::number(skinId)).toStdString());
    }
};

TEST_F(MallTest, EveryWayInOpensOneMallOnItsTab) {
    Begin();
    Choose("shopButton");
    WaitFor("skins");
    EXPECT_TRUE(Get("backgroundTab")->property("isOn").toBool());

    // The top bar's counters switch the open mall instead of opening another.
    Click("bambooButton");
    WaitFor("bambooTab");
    EXPECT_EQ(MallBoard::Ins->index, MallBoard::PayTab);
    EXPECT_EQ(MallBoard::Ins->childIndex, MallBoard::BambooTab);
    // Kept to compare identity: the coin counter must leave Ins at this same object, while
    // childIndex goes from BambooTab to CoinTab.
    QQuickItem* mall = MallBoard::Ins;
    Click("coinButton");
    Step();
    EXPECT_EQ(MallBoard::Ins, mall);
    EXPECT_EQ(MallBoard::Ins->childIndex, MallBoard::CoinTab);
    EXPECT_FALSE(Sees("skins"));
}

TEST_F(MallTest, APropBoughtReachesTheBagAndASkinAsksBeforeItSpends) {
    // Coins are sold for bamboo where bamboo can be bought.
    Begin({.host = {{"Config", JObject{{"SupportIAP", true}}}}});
    MallBoard::Show(MallBoard::PropTab, 0);
    WaitFor("props");
    Step();
    // The rise in cards is the sign that the purchase has landed; only after it does comparing the
    // coins mean anything. No price is written here, so the check is merely that coins went down.
    const int cards = Amount(ItemType::TipCard);
    const int coins = Amount(ItemType::Coin);
    Click("buy");
    WaitUntil([&] { return Amount(ItemType::TipCard) > cards; });
    EXPECT_LT(Amount(ItemType::Coin), coins);

    // Bamboo from videos buys a chest of coins, and the coins a board.
    for (int video = 0; video < 2; ++video)
        Client::Ins->Player->GetAdBamboo();
    // Both video rewards and whatever the bag already held count towards the 200, and the chest is
    // clicked only once they are in.
    WaitUntil([&] { return Amount(ItemType::Bamboo) >= 200; });
    Click("payTab");
    WaitFor("packs");
    Step();
    // Several cells can have a "buy" button, so the title picks the right one. It is English text
    // and thus relies on the language Begin uses when none is given.
    Click(ButtonOf("Chest of Coins", "buy"));
    WaitUntil([&] { return Amount(ItemType::Coin) >= 24000; });
    // What came is told, and the top bar counts it.
    WaitFor("collect");
    EXPECT_EQ(Get("coinButton")->findChildren<Toolkit::Label*>().value(0)->Text(),
              QString::number(Amount(ItemType::Coin)));
    Picture("mall/en-upright-received");
    Click("collect");

    Click("skinTab");
    Click("boardTab");
    Step();
    const int before = Amount(ItemType::Coin);
    const ShopItemData* offer = nullptr;
    // Takes the first row that is priced in coins, affordable and not yet owned; `!offer` keeps
    // later matches from replacing it. Currency is tested before it is read, as a row may have
    // none.
    for (const ShopItemData* row : Client::Ins->Shop->GetSkinItemData(SkinType::Chessboard))
        if (!offer && row->Currency && row->Currency->ItemType == ItemType::Coin &&
            row->CurrencyAmount <= before && Client::Ins->Bag->AcquireItemInfo(row->Item->ID)->Amount == 0)
            offer = row;
    ASSERT_NE(offer, nullptr);
    // A reference, not a copy: its address is compared with GetCurrentSkin at the end of the test.
    const ItemData& board = *offer->Item;
    Click(SkinButton(board.ID, "buySkin"));
    Step();
    // Nothing is spent until the player says yes.
    EXPECT_EQ(Amount(ItemType::Coin), before);
    Click("confirm");
    WaitUntil([&] { return Client::Ins->Bag->AcquireItemInfo(board.ID)->Amount > 0; });
    EXPECT_LT(Amount(ItemType::Coin), before);
    Step();
    Click(SkinButton(board.ID, "useSkin"));
    WaitUntil([&] { return Client::Ins->Skin->GetCurrentSkin(SkinType::Chessboard) == &board; });
    Picture("mall/en-upright-board-in-use");
}

TEST_F(MallTest, EveryPageFitsUprightAndOnTvInEachLanguage) {
    // Four languages in two modes make eight runs of six pictures, 48 in all, with names such as
    // "mall/zht-tv-boards".
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        for (const bool tv : {false, true}) {
            Begin({.options = {.tv = tv}, .language = language});
            const QString name = "mall/" + language + (tv ? "-tv-" : "-upright-");
            MallBoard::Show(MallBoard::SkinTab, 0);
            WaitFor("skins");
            Picture(name + "backgrounds");
            Click("boardTab");
            Picture(name + "boards");
            Click("pieceTab");
            Picture(name + "pieces");
            Click("propTab");
            WaitFor("props");
            Picture(name + "props");
            Click("payTab");
            WaitFor("packs");
            Picture(name + "coins");
            Click("bambooTab");
            Step();
            Picture(name + "bamboo");
        }
    }
}

} // namespace
