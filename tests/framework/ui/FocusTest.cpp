/*
 * Moves the focus among bare buttons with simulated keys and a virtual game pad, and compares the
 * focused names and the clicks with what the rules call for. The fixture makes a scene with a
 * FocusManager and switches it on; Show() then adds a screen to that scene, and further calls lay
 * more screens beside it. Clicks gather in one list that TakeClicks() empties, so each check sees
 * just those since the last. Items register with the manager over time, which is why showing and
 * closing are followed by a short Advance().
 */
#include "framework/ui/focus/FocusManager.h"
#include "support/Items.h"
#include "support/Remote.h"
#include "support/WindowTest.h"
#include "toolkit/widgets/Button.h"

#include <SDL.h>

using namespace Tessel::Focus;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The focus layer by itself, on bare buttons.
class FocusTest : public WindowTest {
protected:
    FocusTest() {
        // The manager starts switched off, so it has to be enabled before it reacts to keys.
        _scene = Build("Item { FocusManager {} }");
        FocusManager::Ins->SetEnable(true);
    }

    /// Shows `items`, in which `Spot` is a button with a plain focus item, and notes their clicks.
    QQuickItem* Show(const QString& items) {
        // A Bare button has no focus item, so a test can give it one of a special kind. `f`
        // exposes the focus item of a Spot, so the markup can set its properties or name it as a
        // neighbour.
        QQuickItem* screen = Build(R"(Item {
            component Bare: ButtonBase { width: 40; height: 40 }
            component Spot: ButtonBase { width: 40; height: 40; property alias f: f; FocusItem { id: f } }
            )" + items + "}",
                                   _scene);
        // Looks only inside the new screen, so buttons of earlier screens do not get a second
        // listener and count double.
        for (Toolkit::Button* button : Toolkit::GetComponentsInChildren<Toolkit::Button>(screen))
            button->onClick.Add({this, [this, button] { _clicks += NamesOf(button).value(0); }});
        // Gives the new items time to register and the manager time to choose a focus.
        Advance(0.2);
        return screen;
    }

    static void Close(QQuickItem* screen) {
        Toolkit::Destroy(screen);
        Advance(0.2);
    }

    // Empty when nothing has the focus.
    static QString Focused() { return Remote::Focused() ? NamesOf(Remote::Focused()).value(0) : QString(); }
    static FocusItem* ItemOf(const QString& name) { return Toolkit::GetComponent<FocusItem>(Get(name)); }
    // Hands over the list and leaves an empty one behind.
    QStringList TakeClicks() { return std::exchange(_clicks, {}); }

    QQuickItem* _scene;
    QStringList _clicks;
};

TEST_F(FocusTest, TheRightArrowFollowsTheWeightsAndTheTemplatesWishes) {
    // Each row gives a rule, the items to show and the name focused after one press to the right;
    // an empty name means that nothing is focused. For instance, b at (50, 5) is nearer than c at
    // (60, 0) but about 6 degrees off, so c wins until `disWeight` is raised. At (17, 98) b lies
    // just over 80 degrees off and is not reached. Coordinates are chosen close to such limits, so
    // moving an item slightly may change the rule being tested.
    const struct {
        const char* rule;
        const char* items;
        const char* expected;
    } cases[] = {
        {"aligned beats slightly nearer", "Spot { id: a } Spot { id: b; x: 50; y: 5 } Spot { id: c; x: 60 }",
         "c"},
        {"unless distance weighs more",
         "Spot { id: a; f.disWeight: 10 } Spot { id: b; x: 50; y: 5 } Spot { id: c; x: 60 }", "b"},
        {"a close sibling beats a closer stranger",
         "Spot { id: a } Item { Spot { id: b; x: 0.25 } } Spot { id: c; x: 0.5 }", "c"},
        {"80 degrees off is out", "Spot { id: a } Spot { id: b; x: 17; y: 98 } Spot { id: c; y: 50 }", "a"},
        {"a tie goes to the first", "Spot { id: a } Spot { id: b; x: 90; y: 9 } Spot { id: c; x: 90; y: -9 }",
         "b"},
        {"grey, faded and inactive items are passed over",
         "Spot { id: a } Spot { x: 50; enabled: false } Spot { x: 60; opacity: 0 } Spot { x: 70; f.isActive: "
         "false }"
         "Spot { x: 80; f.enabled: false } Spot { id: b; x: 90; opacity: 0; f.ignoreAlpha: true }",
         "b"},
        {"a disabled direction", "Spot { id: a; f.disableRight: true; f.right: b.f } Spot { id: b; x: 50 }",
         "a"},
        {"a named neighbour", "Spot { id: a; f.right: c.f } Spot { id: b; x: 50 } Spot { id: c; y: 50 }",
         "c"},
        {"a grey neighbour",
         "Spot { id: a; f.right: c.f } Spot { id: b; x: 50 } Spot { id: c; enabled: false }", "b"},
        {"the first active of a list",
         "Bare { id: a; FocusItemMulti { rights: [b.f, c.f] } } Spot { id: b; enabled: false } Spot { id: c "
         "}",
         "c"},
        {"none of the list",
         "Bare { id: a; FocusItemMulti { rights: [b.f] } } Spot { id: b; enabled: false }", ""},
        {"an exception",
         "Bare { id: a; FocusItemWithExcept { rightExcept: [b.f] } } Spot { id: b; x: 50 } Spot { id: c; x: "
         "99 }",
         "c"},
        {"another root is out of reach",
         "Spot { id: a; FocusRoot { priorityLevel: 1 } } Spot { id: b; x: 50; FocusRoot {} }", "a"},
        {"unless it shares the layer",
         "Spot { id: a; FocusRoot { rootLayer: 2; priorityLevel: 1 } } Spot { x: 50 }"
         "Spot { id: b; x: 99; FocusRoot { rootLayer: 2 } }",
         "b"},
        {"the own root may weigh more",
         "Item { FocusRoot { rootLayer: 2; priorityLevel: 1 } Spot { id: a; f.rootWeight: 1 } Spot { id: c; "
         "x: 99 } }"
         "Spot { id: b; x: 50; FocusRoot { rootLayer: 2 } }",
         "c"},
    };
    for (const auto& [rule, items, expected] : cases) {
        QQuickItem* screen = Show(items);
        // Checked before the key, since the expected result means nothing if the walk starts
        // elsewhere.
        ASSERT_EQ(Focused(), "a") << rule;
        Press(Qt::Key_Right);
        EXPECT_EQ(Focused(), expected) << rule;
        // Removed so that its items cannot take part in the next case.
        Close(screen);
    }
}

TEST_F(FocusTest, ItemsWithoutARootCountAsPriorityAndLayerZero) {
    Show("Spot { id: low; FocusRoot { priorityLevel: -1; rootLayer: 1 } }");
    Show("Spot { id: rootless; x: 50 } Spot { id: next; x: 100 }");
    // The screen with priority -1 loses to items without a root, which count as zero.
    EXPECT_EQ(Focused(), "rootless");
    // `low` lies to the left but in layer 1, so this press must lead nowhere. Had it moved there,
    // the next press could not reach `next`.
    Press(Qt::Key_Left);
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "next");

    Show("Spot { id: newer; FocusRoot { rootLayer: 1 } }");
    // The newest root shares layer 1 with `low`, so the two are offered together and the items of
    // layer zero are left out.
    EXPECT_EQ(FocusManager::Ins->LastFocusItems(), FocusItems({ItemOf("low"), ItemOf("newer")}));
}

TEST_F(FocusTest, ATracedClickIsRememberedWhenTheScreenIsBuiltAnew) {
    const QString board = "FocusRoot {} Spot { id: a } Spot { id: b; x: 50; f.traceFirstFocus: true }";
    QQuickItem* screen = Show(board);
    // Clicking b, which is traced, is what leaves the memory; moving the focus there is not what
    // is tested.
    Remote::Choose("b");
    Close(screen);
    screen = Show(board);
    EXPECT_EQ(Focused(), "b");

    // No new click is made this time, so the memory of b does not last for another rebuild and the
    // first item is chosen.
    Press(Qt::Key_Left);
    Close(screen);
    Show(board);
    EXPECT_EQ(Focused(), "a");
}

TEST_F(FocusTest, TheChoiceFollowsWhatIsForcedHiddenOrGreyed) {
    Show("Spot { id: a } Spot { id: b; x: 50; f.firstFocus: true } Spot { id: c; x: 99; f.enabled: false }");
    EXPECT_EQ(Focused(), "b");
    // When the focused item turns grey, the focus has to move on to one that can still be used.
    Get("b")->setEnabled(false);
    Advance(0.1);
    EXPECT_EQ(Focused(), "a");

    // The wish is set before the item is enabled, so that it holds when the item registers and
    // takes the focus from a.
    ItemOf("c")->ForceFirstFocus = true;
    ItemOf("c")->SetEnabled(true);
    Advance(0.1);
    EXPECT_EQ(Focused(), "c");

    // Shown and hidden again before it could register.
    QQuickItem* c = Get("c");
    for (const bool visible : {false, true, false})
        c->setVisible(visible);
    Advance(0.1);
    EXPECT_EQ(Focused(), "a");
}

TEST_F(FocusTest, FocusDelayedYieldsToAnotherRoot) {
    Show("FocusRoot {} Spot { id: a } Spot { id: b; x: 50 }");
    FocusManager::Ins->FocusDelayed(ItemOf("b"));
    // The request takes effect some frames later, not at once.
    StepFrames(4);
    EXPECT_EQ(Focused(), "b");

    FocusManager::Ins->FocusDelayed(ItemOf("a"));
    // A new root appears before the request comes due. Show() waits long enough for it to do so,
    // and the focus must still stay in the dialog.
    Show("FocusRoot {} Spot { id: dialog }");
    EXPECT_EQ(Focused(), "dialog");
}

TEST_F(FocusTest, ABouncingConfirmClicksOnce) {
    Show("Spot { id: a }");
    // No time passes between the two presses, so the second counts as a bounce of the key.
    for (int i = 0; i < 2; ++i) {
        KeyDown(Qt::Key_Return);
        KeyUp(Qt::Key_Return);
    }
    EXPECT_THAT(TakeClicks(), ElementsAre("a"));
}

TEST_F(FocusTest, APressItemRepeatsWhileConfirmIsHeld) {
    Show("Bare { id: plus; FocusItemPress {} } Spot { id: other; x: 50 }");
    // A second of holding gives 11 clicks, while 0.2 seconds is too short for a repeat and gives
    // one.
    for (const auto& [seconds, clicks] : {std::pair{1.0, 11}, {0.2, 1}}) {
        KeyDown(Qt::Key_Return);
        Advance(seconds);
        KeyUp(Qt::Key_Return);
        // Time for a repeat that wrongly went on after the release to show up in the count.
        Advance(0.5);
        EXPECT_EQ(TakeClicks().size(), clicks) << seconds;
    }

    KeyDown(Qt::Key_Return);
    // An arrow pressed while confirm is down calls off the press: neither the button that was left
    // nor the one reached is clicked.
    Press(Qt::Key_Right);
    Advance(1);
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(FocusTest, BackMenuAndHomeGoToTheLatestItemsThatNoShieldCovers) {
    // The order of the keys fixes the order of the names expected below.
    const auto pressAll = [this] {
        Press(Qt::Key_Back);
        Press(Qt::Key_Menu);
        Press(Qt::Key_Home);
        return TakeClicks();
    };
    Show(R"(FocusRoot {} Spot { id: leave; FocusCancelItem {} }
            Bare { id: menu; FocusMenuItem {} } Bare { id: home; FocusHomeItem {} })");
    QQuickItem* dialog = Show("FocusRoot {} Spot { id: close; FocusCancelItem {} }");
    // The dialog has an item for Back alone, so Menu and Home still go to the screen behind it.
    EXPECT_THAT(pressAll(), ElementsAre("close", "menu", "home"));
    Close(dialog);

    dialog = Show("FocusRoot {} FocusShieldCancelItem {} Spot { id: ok }");
    // The shield keeps all three keys from the screen behind, though it handles none of them
    // itself.
    EXPECT_THAT(pressAll(), IsEmpty());
    Close(dialog);
    // Once the shield is gone, the items behind it answer again.
    EXPECT_THAT(pressAll(), ElementsAre("leave", "menu", "home"));
}

TEST_F(FocusTest, AScreenThatRegistersLateStaysBehindTheShield) {
    QQuickItem* board = Show("FocusRoot {} Spot { id: late }");
    // Hidden here and shown after the shield, so that it registers last. Being the latest must not
    // be enough to win the focus.
    board->setVisible(false);
    Show("FocusRoot {} FocusShieldCancelItem {} Spot { id: ok }");
    board->setVisible(true);
    Advance(0.2);
    EXPECT_EQ(Focused(), "ok");
}

TEST_F(FocusTest, OnlyAGuideItemHearsOfTheFocusWhileClicksAreOff) {
    Show("Spot { id: a } Spot { id: plain; x: 50 } Bare { id: guide; x: 99; FocusGuideItem {} }");
    QStringList heard;
    // Both items listen, so the silence of the plain one is due to clicks being off and not to a
    // missing callback.
    for (const QString name : {"plain", "guide"})
        ItemOf(name)->OnGetFocus = {this, [&heard, name] { heard += name; }};
    FocusManager::Ins->ClickEnable = false;
    // The way to the guide leads over `plain`, which gets the focus without being told.
    Remote::Choose("guide");
    EXPECT_THAT(heard, ElementsAre("guide"));
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(FocusTest, AScrollViewButtonBringsItsRowJustIntoView) {
    Show(R"(Flickable { id: view; width: 300; height: 250; contentHeight: 1050
        Column { y: 50; FocusScrollViewFix {}
            Repeater { model: 10
                Item { width: 300; height: 100; FocusScrollViewItem {}
                    Bare { objectName: "row" + index; FocusScrollViewButton {} } } } } })");
    // The view is 250 high and row n starts at 50 + 100 * n. Row 4 ends at 550, so the view moves
    // to 550 - 250 = 300. Row 3 spans 350 to 450 and is already visible, so nothing moves. Row 1
    // starts at 150, above the view, which moves up to just there.
    for (const auto& [row, contentY] : {std::pair{"row4", 300}, {"row3", 300}, {"row1", 150}}) {
        Remote::WalkTo(row);
        // Lets the scrolling come to rest before the position is read.
        Advance(1);
        EXPECT_EQ(Get("view")->property("contentY"), contentY) << row;
    }
}

TEST_F(FocusTest, WalkingFailsWhereNoArrowLeads) {
    Show("Spot { id: a } Spot { id: b; x: 50; f.disableRight: true } Spot { id: c; x: 99 }");
    // The first step to the right ends on b, which allows no further one, so c stays out of reach.
    EXPECT_THROW(Remote::WalkTo("c"), std::runtime_error);
}

TEST_F(FocusTest, AGamePadPluggedInLaterMovesClicksAndGoesBack) {
    Show("Spot { id: a } Spot { id: b; x: 50 } Spot { id: c; x: 99 } Spot { id: d; x: 50; y: 50; "
         "FocusCancelItem {} }");
    // Two axes, twelve buttons and one hat.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 12, 1);
    // Gives the manager a chance to notice the new device and open it.
    Step();
    // SDL finds a joystick this way only once it has been opened, so a pointer that is not null
    // shows that the pad was picked up.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(pad);
    // Holds a control for 0.3 seconds and then lets go for as long, so that each use starts from
    // rest.
    const auto hold = [pad](auto set, int control, int value) {
        for (const int state : {value, 0}) {
            set(pad, control, state);
            Advance(0.3);
        }
    };

    // About 15 percent of the full 32,767, which is too little to count as a direction; 30,000 is
    // over 90 percent.
    hold(SDL_JoystickSetVirtualAxis, 0, 5000);
    EXPECT_EQ(Focused(), "a") << "a stick that drifts";
    hold(SDL_JoystickSetVirtualAxis, 0, 30000);
    EXPECT_EQ(Focused(), "b") << "a held stick moves once";
    hold(SDL_JoystickSetVirtualAxis, 1, 30000);
    EXPECT_EQ(Focused(), "d");
    // Leads from d back up to b, which button 0 then clicks. Button 1 means back and reaches d
    // through its cancel item.
    hold(SDL_JoystickSetVirtualHat, 0, SDL_HAT_UP);
    hold(SDL_JoystickSetVirtualButton, 0, 1);
    hold(SDL_JoystickSetVirtualButton, 1, 1);
    EXPECT_THAT(TakeClicks(), ElementsAre("b", "d"));

    SDL_JoystickDetachVirtual(device);
    // The keys have to go on working from b after the pad has been unplugged.
    Press(Qt::Key_Right);
    EXPECT_EQ(Focused(), "c");
}

TEST_F(FocusTest, ANewSceneStartsSwitchedOffAndCanBeSwitchedOnLater) {
    Show("Spot { id: old }");
    Close(_scene);
    // Stored before Show() is called, because Show() adds its screen to this scene.
    _scene = Build("Item { FocusManager {} }");
    Show(
        "Spot { id: a } Item { id: touch; DisableOnFocusable {} } Item { id: remote; EnableOnFocusable {} }");
    Press(Qt::Key_Return);
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_TRUE(Sees("touch") && !Sees("remote"));
    // While switched off, the manager leaves the joystick part of SDL alone.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_JOYSTICK));

    FocusManager::Ins->SetEnable(true);
    Remote::Choose("a");
    EXPECT_THAT(TakeClicks(), ElementsAre("a"));
    // Switching on swaps the two items, although both were built while it was off.
    EXPECT_TRUE(!Sees("touch") && Sees("remote"));
}

} // namespace
