/*
 * Checks helpers that count a label up, fly an item to a point, search a tree, and read or set
 * positions, scales and rotations under scaled parents. A test builds a small QML tree, calls a
 * helper, moves time on with Advance where the effect is animated, and reads the result back.
 * SceneRect gives window coordinates, so the transforms of the parents are part of what is
 * compared.
 */
#include "framework/ui/util/ItemUtils.h"
#include "framework/ui/util/TransformExtensionMethods.h"
#include "support/Items.h"
#include "support/WindowTest.h"

#include <QCursor>

using namespace UI;
using namespace TransformExtensionMethods;

namespace {

class ItemUtilsTest : public Testing::WindowTest {
protected:
    ItemUtilsTest() { OpenWindow(); }

    /// A 20 × 20 item at (120, 220) of the window, inside a parent of twice the scale.
    QQuickItem* BuildCoin() {
        // The purse scales from its top left corner, so the coin starts at 100 + 10 × 2 = 120 and
        // 200 + 10 × 2 = 220.
        Build(R"(Item { Item {
            id: purse; x: 100; y: 200; scale: 2; transformOrigin: Item.TopLeft
            Rectangle { id: coin; x: 10; y: 10; width: 20; height: 20 }
        } })");
        return Get("coin");
    }
};

TEST_F(ItemUtilsTest, ANumberCountsOnFromWhatTheLabelShows) {
    auto* label = qobject_cast<Toolkit::Label*>(Build(R"(LabelBase { text: "100" })"));
    // With -1 the count starts from the shown 100. Half way through it has covered 1 - 0.5² = 0.75
    // of the distance: 100 + 75 = 175.
    Utils::GradientNumber(label, -1, 200, 1);
    Advance(0.5);
    EXPECT_EQ(label->Text(), "175");
    Advance(0.6);
    EXPECT_EQ(label->Text(), "200");

    Utils::GradientNumber(label, 0, 8, 1, [](int value) { return QString("+%1").arg(value); });
    Advance(0.5);
    EXPECT_EQ(label->Text(), "+6");
}

TEST_F(ItemUtilsTest, AFlightDipsThenEndsOnItsTargetAndDestroysTheItem) {
    const QPointer coin = BuildCoin();
    const QPointF start = Testing::SceneRect(coin).center();
    Utils::MoveToTarget(coin, {600, 50}, 2);
    Advance(0.4);
    EXPECT_GE(Testing::SceneRect(coin).center().y(), start.y());
    Advance(0.38);
    EXPECT_LT(QLineF(Testing::SceneRect(coin).center(), {600, 50}).length(), 10);
    Advance(0.06);
    EXPECT_FALSE(coin);

    // Frames that follow the destruction must not touch the item; the test passes by getting
    // through them.
    Utils::MoveToTarget(BuildCoin(), {600, 50}, 1);
    Toolkit::Destroy(Get("coin"));
    Advance(0.5);
}

TEST_F(ItemUtilsTest, PositionsAndScalesAccountForAncestors) {
    QQuickItem* coin = BuildCoin();
    // (360 - 100) / 2 = 130 inside the purse, while y keeps its 10.
    SetPositionX(coin, 360);
    EXPECT_EQ(coin->position(), QPointF(130, 10));
    EXPECT_EQ(ScreenPosRate(coin), QPointF(0.5, 220.0 / 1280));

    SetLocalScaleY(Get("purse"), 4);
    EXPECT_EQ(Testing::SceneRect(coin).size(), QSizeF(40, 80));
    EXPECT_EQ(CounteractLocalScale(coin), QVector2D(0.5, 0.25));
    EXPECT_EQ(Testing::SceneRect(coin).size(), QSizeF(20, 20));
    ResetLocal(coin);
    EXPECT_EQ(Testing::SceneRect(coin), QRectF(100, 200, 40, 80));

    SetLocalEulerAngleZ(Get("purse"), 30);
    // The purse already contributes 30 of the 90 degrees, so 60 remain for the coin.
    SetEulerAngleZ(coin, 90);
    EXPECT_EQ(coin->rotation(), 60);
}

TEST_F(ItemUtilsTest, FindingGoesDepthFirstAndSkipsWhatIsHidden) {
    QQuickItem* root = Build(R"(Item {
        Item { objectName: "slot"; visible: false }
        Item { Item { objectName: "slot2" } Item { id: deep; objectName: "slot" } }
        Item { objectName: "slot" }
    })");
    EXPECT_EQ(FindInAllChild(root, "slot"), Get("deep"));
    EXPECT_EQ(FindInAllChildFuzzy(root, "lot"), Get("slot2"));
    EXPECT_EQ(FindInAllChildFuzzy(root, "SLOT"), nullptr);
    // The nested slot2 is no direct child of root, so one call adds a fourth child and the other
    // returns that same item.
    EXPECT_EQ(FindOrCreate(root, "slot2"), FindOrCreate(root, "slot2"));
    EXPECT_EQ(root->childItems().size(), 4);

    DestroyAllChildren(root);
    EXPECT_TRUE(root->childItems().isEmpty());
}

TEST_F(ItemUtilsTest, ThePointerTouchesOnlyWhatIsShown) {
    QQuickItem* coin = BuildCoin();
    QCursor::setPos(Window().mapToGlobal(QPoint(130, 230)));
    EXPECT_TRUE(Utils::IfTouchUI());
    coin->setVisible(false);
    EXPECT_FALSE(Utils::IfTouchUI());
}

TEST_F(ItemUtilsTest, RotateAndMoveRunOnlyWhileShown) {
    Build("Item { Item { id: leaf; Rotate { eulerAngle: 90 } Move { speed: Qt.point(10, -20) } } }");
    QQuickItem* leaf = Get("leaf");
    Step();
    // Clears what the first Step may have turned and moved, so that just the next second is
    // measured.
    ResetLocal(leaf);
    Advance(1);
    leaf->setVisible(false);
    Advance(1);
    EXPECT_NEAR(leaf->rotation(), 90, 0.01);
    EXPECT_EQ(leaf->position().toPoint(), QPoint(10, -20));
}

} // namespace
