/*
 * Builds QML scenes in a window, clicks them as a player would and checks the widgets' state,
 * their pixels and the logged errors. Items are found by their QML id. The last test turns to the
 * harness itself, since the others rely on its clicks being possible ones.
 */
#include "support/WindowTest.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Toggle.h"

#include <QTest>

using namespace Toolkit;

namespace {

using WidgetTest = Testing::WindowTest;

TEST_F(WidgetTest, AButtonRunsItsHandlerOnlyForAWholeClickWhileEnabled) {
    QQuickItem* root = Build(R"(Item {
        property int clicks
        function count() { clicks++ }
        ButtonBase { id: button; width: 100; height: 100; handler: "count" }
    })");
    Click("button");
    QTest::mousePress(&Window(), Qt::LeftButton, {}, {50, 50});
    // The button ends at x = 100, so this release at 200 lies outside and the press does not count
    // as a click.
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, {200, 50});
    Get("button")->setEnabled(false);
    ClickAt({50, 50});
    // This names the item instead of a point, so the disabled button itself has to refuse the
    // click.
    DeliverClick(Get("button"));

    EXPECT_EQ(root->property("clicks"), 1);
}

TEST_F(WidgetTest, AMisnamedHandlerOrAMissingReferenceShowsAtLoad) {
    Build(R"(Item { ButtonBase { handler: "OnTypo" } })");
    ExpectLoggedError("OnTypo");
    // A wrong handler name is only logged and the scene still loads, while a missing reference
    // makes the load fail.
    EXPECT_THROW(Build("Item { InputBase {} }"), std::runtime_error);
    ExpectLoggedError("editor");
}

TEST_F(WidgetTest, ADestroyedNodeLeavesAtOnceAndIsFreedAtTheEndOfTheFrame) {
    Build("Item { ButtonBase { id: button; width: 100; height: 100 } }");
    // QPointer turns null when its object is deleted, which lets the test tell a node that has
    // merely left the scene from one that is freed.
    const QPointer button = Get<Button>("button");
    bool wentOnRunning = false;
    button->onClick.Add({this, [&] {
                             NextFrame({button.data(), [] { ADD_FAILURE() << "outlived its owner"; }});
                             Destroy(button);
                             // The handler still runs inside the button it destroyed, so the
                             // object must stay alive here although it can no longer be seen.
                             wentOnRunning = button && !Sees("button");
                             throw std::runtime_error("boom");
                         }});
    Click("button");

    EXPECT_TRUE(wentOnRunning);
    EXPECT_FALSE(button);
    ExpectLoggedError("boom");
}

TEST_F(WidgetTest, OneToggleOfAGroupIsOn) {
    Build(R"(Row {
        ToggleGroup { id: pair }
        ToggleBase { id: a; width: 100; height: 100; group: pair; isOn: true }
        ToggleBase { id: b; width: 100; height: 100; group: pair }
    })");
    Click("b");
    // A second click on the toggle that is on must not switch it off, or the group would have
    // none.
    Click("b");
    EXPECT_FALSE(Get<Toggle>("a")->IsOn());
    EXPECT_TRUE(Get<Toggle>("b")->IsOn());
}

TEST_F(WidgetTest, ASpriteStaysSharpWhenScaledAndHasAGreyVariant) {
    Build("Item { ImageBase { id: image; scale: 50; transformOrigin: Item.TopLeft } }");
    Stage::Ins->SetPixelsPerUnit(50);
    auto* image = Get<Image>("image");
    image->SetSprite(
        *Sprite::FromSvg(R"(<svg viewBox="0 0 2 2"><rect width="1" height="2" fill="red"/></svg>)"));

    const QImage sharp = Window().grabWindow();
    // The red half is 1 unit wide and scaled by 50, so it ends at x = 50. A picture drawn small
    // and then enlarged would blur across these two pixels.
    EXPECT_EQ(sharp.pixelColor(48, 50), QColor(Qt::red));
    EXPECT_EQ(sharp.pixelColor(51, 50), QColor(Qt::black));

    image->SetGrey(true);
    // Qt's qGray gives the same value for pure red: 255 * 11 / 32, rounded down, is 87.
    EXPECT_EQ(Window().grabWindow().pixelColor(48, 50), QColor(87, 87, 87));
}

TEST_F(WidgetTest, QmlAnimationsFollowOurClock) {
    Build("Item { Item { id: mover; NumberAnimation on x { from: 0; to: 100; duration: 10000 } } }");
    // Five of the ten seconds pass on the toolkit's clock, which brings a linear animation from 0
    // to 100 to 50.
    Advance(5);
    EXPECT_NEAR(Get("mover")->x(), 50, 1);
}

TEST_F(WidgetTest, TheHarnessRefusesWhatAPlayerCouldNotClick) {
    // The Clickable is declared after the first button and has the same place, so it lies on top
    // and would take the click.
    Build(R"(Item {
        ButtonBase { id: covered; width: 100; height: 100 }
        Clickable { width: 100; height: 100 }
        ButtonBase { id: outside; x: -200; width: 100; height: 100 }
        ButtonBase { id: hidden; y: 200; width: 100; height: 100; visible: false }
    })");
    for (const char* name : {"covered", "outside", "hidden"})
        EXPECT_THROW(Click(name), std::runtime_error) << name;
}

} // namespace
