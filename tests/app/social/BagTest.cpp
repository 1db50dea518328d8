/*
 * Checks the catalogue's pictures and the rules by which bag amounts change, both on the client
 * and after the server's reply. An uploaded change shows in the entry at once and is announced to
 * screens only when the reply has settled the total, whereas a local change is announced directly.
 * Tests therefore compare the amount before and after Settle(), or log in again to read what the
 * server kept.
 */
#include "app/social/ModelTest.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/store/Utils.h"
#include "social/model/IconModule.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

class BagTest : public Testing::ModelTest {
protected:
    /// From now on `announced` gets the amount at each change that screens hear of.
    void Follow(ItemInfo& entry) {
        // The entry is read when the event fires, so `announced` collects totals and not
        // differences. It is captured by reference and must outlive the subscription.
        entry.Data->OnAmountChange.Add({this, [this, &entry] { announced.push_back(entry.Amount); }});
    }

    std::vector<int> announced;
};

TEST_F(BagTest, EveryIconOfEveryLanguageHasItsPicture) {
    for (const QString language : {"zh", "zht", "en", "vi"}) {
        Start({.language = language});
        const JToken db = UI::Utils::GetLocalJson(language + "/Data");
        for (const auto& [table, column] :
             {std::pair("Icon", "ID"), {"ItemData", "Icon"}, {"ItemData", "Frame"}, {"Shop", "Icon"}}) {
            // An empty table would let the loop below pass without checking a single picture.
            ASSERT_GT(db[table].Count(), 0);
            for (const JToken& row : db[table].AsArray()) {
                const SpriteData* icon = (*Client().Icon)[row[column].AsInt()];
                EXPECT_TRUE(icon && icon->IsValid) << row.ToString().toStdString();
            }
        }
    }
    EXPECT_FALSE(SpriteData({{"ID", 1}, {"AtlasName", "ItemIcon"}, {"SpriteName", "none"}}).IsValid);
    // The loaded catalogue already has an item with ID 1, and a second one is refused with an
    // exception.
    EXPECT_THROW(AddItem(1, ItemType::Coin), std::runtime_error);
}

TEST_F(BagTest, AmountsNeverGoBelowNothingAndUnknownItemsStayOut) {
    LogIn();
    ItemData* spare = AddItem(50, ItemType::Bamboo);
    // With two items of one type, the lookup by type keeps returning the earlier one.
    EXPECT_NE(Client().Item->FindItemByType(ItemType::Bamboo), spare);
    spare->SetAmount(0, false);
    // Setting 0 creates no bag entry; the gain of 10 in the next step does.
    EXPECT_EQ(spare->MyInfo(), nullptr);
    EXPECT_TRUE(spare->ChangeAmount(10, false));

    ItemInfo& entry = *spare->MyInfo();
    Follow(entry);
    // The entry holds 10 from here to the first check, and none of the steps between is announced:
    // a change of 0, a loss of 11, a server amount of -10, a bag listing 0, and setting the 10 it
    // already has.
    EXPECT_FALSE(entry.ChangeAmount(0, false));
    EXPECT_FALSE(entry.ChangeAmount(-11, false));
    Client().Item->AddAmount({{"id", 50}, {"amount", -10}});
    Client().Bag->InitInfo(
        {{"a", JObject{{"id", 50}, {"amount", 0}}}, {"b", JObject{{"id", 99}, {"amount", 1}}}});
    entry.SetAmount(10, false);
    EXPECT_THAT(announced, ElementsAre());

    // 10 + INT_MAX would overflow, so the amount stops at INT_MAX. At the other end, -5 is stored
    // as 0.
    entry.ChangeAmount(INT_MAX, false);
    entry.SetAmount(-5, false);
    EXPECT_THAT(announced, ElementsAre(INT_MAX, 0));

    Client().Item->SetAmount(JObject{{"id", 99}, {"amount", 1}});
    ExpectLoggedError("Item 99 not exist!");
    EXPECT_EQ((*Client().Bag)[99], nullptr);
}

TEST_F(BagTest, TheServerHasTheLastWordOnAnUploadedAmount) {
    LogIn();
    ItemInfo& hints = Entry(ItemType::TipCard);
    Follow(hints);
    Follow(Entry(ItemType::Coin));

    hints.SetAmount(70, true);
    Player().Me.Coin->ChangeAmount(50'000, true);
    EXPECT_EQ(hints.Amount, 70);
    EXPECT_THAT(announced, ElementsAre());

    Settle();
    // The server keeps 5 hints and allows 12,000 coins where the client had 52,000. Only the coins
    // are announced: screens never heard of the 70 hints, so for them the return to 5 is no
    // change.
    EXPECT_EQ(hints.Amount, 5);
    EXPECT_THAT(announced, ElementsAre(12'000));
}

TEST_F(BagTest, TheAnswerToOneUploadDoesNotUndoTheNext) {
    LogIn();
    ItemInfo& coins = Entry(ItemType::Coin);
    coins.ChangeAmount(100, true, {this, [&](bool) { coins.ChangeAmount(-1, true, Note()); }});
    // This upload leaves before the first is answered. The first reply speaks of 2,100 coins while
    // the client is already at 1,600, and must not put the 500 back.
    coins.ChangeAmount(-500, true);
    WaitUntil([&] { return !answers.empty(); });

    // A fresh login replaces the client's figure with the server's, which has to be 1,599.
    LogIn();
    EXPECT_EQ(Coins(), 2000 + 100 - 500 - 1);
}

TEST_F(BagTest, CardsAreSpentOnTheServerEvenWhenTheCallerIsGone) {
    LogIn();
    int renamed = 0;
    PlayerModule::EventMineInfoChanged.Register({this, [&] { ++renamed; }});

    Entry(ItemType::BackCard).Use(6, {}, Note());
    Entry(ItemType::Coin).Use(1, {}, Note());
    Entry(ItemType::BackCard).Use(2, {}, Note());
    Entry(ItemType::ChangeNameCard).Use(1, {""}, Note());
    Entry(ItemType::ChangeNameCard).Use(1, {" Old Horse "}, Note());
    // The temporary Lifetime ends with this statement, so the callback must not run, yet the card
    // is still spent: 5 becomes 4.
    Entry(ItemType::TipCard).Use(1, {}, {Toolkit::Lifetime(), [](bool) { FAIL(); }});
    // Nothing is taken ahead of the reply. After it 2 of the 5 cards are gone, and the refused use
    // of 6 has cost none.
    EXPECT_EQ(Entry(ItemType::BackCard).Amount, 5);
    Settle();

    EXPECT_THAT(answers, ElementsAre(false, false, true, false, true));
    EXPECT_EQ(Entry(ItemType::BackCard).Amount, 3);
    EXPECT_EQ(Entry(ItemType::TipCard).Amount, 4);
    // The only card paid for the second name, so the refused empty name did not use it up. The
    // accepted name is stored without its outer spaces.
    EXPECT_EQ(Entry(ItemType::ChangeNameCard).Amount, 0);
    EXPECT_EQ(Player().Me.Name, "Old Horse");
    EXPECT_EQ(renamed, 1);
}

TEST_F(BagTest, TheCoinsOfAnOlderVersionAreMerged) {
    Tessel::Security::PrefstoreAES::SetInt("Coin", 340);
    LogIn();
    // The 340 coins found in the local store are added to the server's 2,000.
    EXPECT_EQ(Coins(), 2340);
}

} // namespace
