/*
 * Checks how skins are chosen for their slots, swapped on screen, previewed and drawn in shop
 * cells. A change made through the skin module reaches the listeners, which replace the item
 * standing in a slot. The tests therefore look at the objects on screen as well as at the module's
 * current skin. Extra skins are added to the catalogue under IDs the server does not know, which
 * keeps their changes on the client.
 */
#include "app/social/ModelTest.h"
#include "shop/screens/ShopSkinItem.h"
#include "social/screens/SkinListener.h"
#include "social/screens/SkinViewDialog.h"

using namespace GameClient;
using testing::ElementsAre;

namespace {

using SkinTest = Testing::ModelTest;

TEST_F(SkinTest, AnUnsetOrUnknownSkinIsTheSlotsOwnDefault) {
    Open();
    Build(R"(Item {
        Item { id: board }
        Item { id: pieces }
        SkinListener { type: SkinType.Chessboard; skinObj: board }
        SkinListener { type: SkinType.Piece; skinObj: pieces }
        Item { id: forOtherPieces; width: 9; height: 9; ShowBySkinId { type: SkinType.Piece; skinId: 399 } }
    })");
    // The slots show their defaults before any login has named a skin.
    EXPECT_TRUE(Sees("Background101") && Sees("Chessboard201") && Sees("Piece301"));
    EXPECT_FALSE(Sees("forOtherPieces"));

    WaitUntil([] { return Client::IsInited() && Client().Skin->isInit; });
    std::vector<int> heard;
    for (const SkinType slot : SkinSlots)
        SkinModule::RegisterSkinChange(slot, {this, [&](int id) { heard.push_back(id); }});
    AddItem(399, ItemType::PieceSkin);
    // Each slot judges its ID for itself: 999 is unknown and falls back to 101, 399 is a piece
    // skin and no board, so that slot takes 201, while the piece slot accepts 399.
    Client().Skin->InitInfo({{"101", 999}, {"201", 399}, {"301", 399}});

    EXPECT_THAT(heard, ElementsAre(101, 201, 399));
    EXPECT_TRUE(Sees("forOtherPieces"));
    ExpectLoggedError("Skin/Piece399");
    // Skin 399 is current but cannot be loaded, so the pieces already on screen stay instead of
    // leaving the slot empty.
    EXPECT_TRUE(Sees("Piece301"));

    // The slot "201" is missing, which throws, and the current piece skin stays as it was.
    EXPECT_ANY_THROW(Client().Skin->InitInfo({{"101", 101}, {"301", 301}}));
    EXPECT_EQ(Client().Skin->GetCurrentSkin(SkinType::Piece)->ID, 399);
}

TEST_F(SkinTest, ASkinTakesThePlaceOfTheOneBeforeUnlessItIsTheSame) {
    LogIn();
    QQuickItem* root = Build(R"(Item {
        Item { objectName: "below" }
        Item { id: place }
        Item { objectName: "above" }
        SkinListener { type: SkinType.Background; skinObj: place }
    })");
    int swaps = 0;
    Toolkit::GetComponent<UI::SkinListener>(root)->OnChange.Add({this, [&] { ++swaps; }});
    // Lists the children in stacking order, to show that a new skin takes the old one's layer and
    // is not put on top.
    const auto layers = [&] {
        QStringList names;
        for (const QQuickItem* child : root->childItems())
            names << child->objectName();
        return names;
    };

    ItemData* teal = AddItem(199, ItemType::BackgroundSkin);
    Client().Skin->ChangeSkin(SkinType::Background, teal);
    // The same skin again must not rebuild the item.
    Client().Skin->ChangeSkin(SkinType::Background, teal);
    EXPECT_THAT(layers(), ElementsAre("below", "Background199", "above"));
    EXPECT_FALSE(Sees("Background101"));

    teal->OnUse(1, {}, Note()); // the server knows no such skin
    Entry(ItemType::BackgroundSkin).Use(1, {}, Note());
    Settle();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(layers(), ElementsAre("below", "Background101", "above"));
    // One swap to 199 and one back to 101; neither the repeated call nor the refused use adds
    // another.
    EXPECT_EQ(swaps, 2);
}

TEST_F(SkinTest, TheBackgroundStillFollowsAfterARestart) {
    LogIn();
    Client().RestartGame();
    // The old game still counts as ready just after the call. Without waiting for it to go, the
    // next wait would end at once on the old game.
    WaitUntil([] { return !Client::IsInited(); });
    WaitUntil([] { return Client::IsInited() && Client().Skin->isInit; });

    Client().Skin->ChangeSkin(SkinType::Background, AddItem(199, ItemType::BackgroundSkin));
    // The background found has the full upright size, so the new one is laid out on the restarted
    // game's screen.
    EXPECT_EQ(Get("Background199")->size(), QSizeF(Testing::Upright));
}

TEST_F(SkinTest, ThePreviewShowsOnePictureAndInChineseTheName) {
    const std::pair<int, QString> views[] = {
        {101, "backgroundPicture"}, {201, "board"}, {301, "piecePicture"}};
    for (const bool tv : {false, true}) {
        LogIn({.options = {.tv = tv}, .language = tv ? "en" : "zh"});
        for (const auto& [id, shown] : views) {
            const ItemData& skin = *Client().Item->FindItemById(id);
            UI::SkinViewDialog::Show(skin);
            Snapshot("skins", QString::number(id));

            // Exactly one of the three views may be visible, the one paired with the skin being
            // shown.
            for (const auto& [other, view] : views)
                EXPECT_EQ(Sees(view), other == id);
            EXPECT_TRUE(Get<Toolkit::Image>(shown)->GetSprite());
            EXPECT_EQ(Sees(skin.Name), !tv);
            Choose("close");
            EXPECT_FALSE(Sees("SkinViewDialog"));
        }
    }
}

TEST_F(SkinTest, ACellShowsABoardAndTheOtherSkinsOnDifferentImages) {
    Start();
    Toolkit::Image icon;
    Toolkit::Image board;

    UI::ShopSkinItem::SetSkinIcon(&icon, &board, SkinType::Chessboard, 201);
    // An unknown skin changes nothing: the board set in the step before stays visible and the icon
    // stays hidden.
    UI::ShopSkinItem::SetSkinIcon(&icon, &board, SkinType::Piece, 999);
    EXPECT_TRUE(board.GetSprite() && board.isVisible() && !icon.isVisible());

    // A skin that is no board goes to the icon, and the board is hidden so that a reused cell does
    // not show both.
    UI::ShopSkinItem::SetSkinIcon(&icon, &board, SkinType::Background, 101);
    EXPECT_TRUE(icon.isVisible() && !board.isVisible());
    EXPECT_EQ(icon.size(), QSizeF(160, 160));
}

} // namespace
