/*
 * Checks small widgets inside the opened shell: tabs, badges, the clock label, the battery icon,
 * shaking, conditional visibility and greyed buttons. Each test places a short QML text with
 * CoverWith, finds the parts by id or by type, and then acts on them or lets time pass. Widgets
 * that are used wrongly are expected to log an error and leave the rest working.
 */
#include "framework/ui/ShellTest.h"
#include "framework/ui/widgets/BatteryIcon.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/RedPoint.h"
#include "framework/ui/widgets/TabBtn.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "support/LayoutCheck.h"
#include "toolkit/Device.h"
#include "toolkit/Files.h"

using namespace UI;
using testing::ElementsAre;

namespace {

// Target for the ShowByFunc test: Yes gives a usable answer, Number exists but has the wrong
// return type.
class Oracle : public Toolkit::Node {
    Q_OBJECT

public:
    Q_INVOKABLE bool Yes() const { return true; }
    Q_INVOKABLE int Number() const { return 0; }
};

const Toolkit::QmlType<Oracle> oracle("Oracle");

class WidgetsTest : public Testing::ShellTest {
protected:
    WidgetsTest() { OpenShell(); }

    template <class T>
    static T* Only() {
        // Takes the first match, so it suits screens with one such widget; at() throws when there
        // is none.
        return Toolkit::GetComponentsInChildren<T>(Window().contentItem()).at(0);
    }
};

TEST_F(WidgetsTest, ATabUnselectsItsSiblingsBeforeItAnnouncesItself) {
    // The plain Item between the tabs must not disturb the search for siblings, and shared belongs
    // to both tabs, so switching must not leave it hidden.
    CoverWith(R"(
        TabRow {
            TabBtn { text: "One"; customArg: "1"; contents: [first, shared]; isOn: true }
            Item {}
            TabBtn { text: "Two"; customArg: "2"; contents: [shared]; activeNode: lit; disactiveNode: unlit }
        }
        Item { id: first } Item { id: shared } Item { id: lit } Item { id: unlit })");
    const std::vector<TabBtn*> tabs = Toolkit::GetComponentsInChildren<TabBtn>(Window().contentItem());
    QStringList events;
    for (TabBtn* tab : tabs)
        tab->onActiveChange.Add(
            {this, [&](bool on, const QString& arg) { events += arg + (on ? "+" : "-"); }});
    EXPECT_TRUE(Sees("first") && Sees("unlit") && !Sees("lit"));

    Click("Two");
    Click("Two");
    // Selecting the selected tab again announces nothing, and SetActive(false) cannot leave the
    // row without a selected tab; both calls leave the list of events unchanged.
    tabs[1]->SetActive(true);
    tabs[1]->SetActive(false);
    EXPECT_THAT(events, ElementsAre("1-", "2+"));
    EXPECT_TRUE(!Sees("first") && Sees("shared") && Sees("lit") && !Sees("unlit"));

    tabs[0]->OnToggleOn(true);
    // The old tab reports first. A listener that reacts to "1+" can therefore rely on tab 2 being
    // off already.
    EXPECT_THAT(events, ElementsAre("1-", "2+", "2-", "1+"));
    EXPECT_TRUE(tabs[0]->IsOn() && !tabs[1]->IsOn());
}

// Qt ends this elided name a little past its box; the ellipsis is drawn all the same, so it is no flaw.
TEST_F(WidgetsTest, AnElidedNameIsNoFlaw) {
    CoverWith("ColumnLayout { width: 162; Label { Layout.fillWidth: true; bold: true; mayElide: true; "
              "text: 'Clever Willow' } }");
    // Elision and layout are settled by rendering, so a frame is drawn before the flaws are
    // collected.
    Window().grabWindow();
    EXPECT_THAT(Testing::LayoutFlaws(Window()), testing::IsEmpty());
}

TEST_F(WidgetsTest, ZeroAndAnEmptyTextStillShow) {
    CoverWith("RedPoint { id: badge } LoadingItem { id: status }");
    Only<RedPoint>()->SetText(0);
    Only<LoadingItem>()->SetText("");
    // 0 is a real count, and "" is a text that happens to be empty; neither means that the widget
    // should hide.
    EXPECT_TRUE(Sees("0") && Sees("status"));

    Only<RedPoint>()->SetText(-1);
    // Hiding has its own values: a negative count and a default-constructed text.
    Only<LoadingItem>()->SetText({});
    EXPECT_FALSE(Sees("badge") || Sees("status"));
}

TEST_F(WidgetsTest, TheClockRunsWhileItShowsAndNeedsALabel) {
    // Set before the label is built, because it shows the time at once. Two seconds before a full
    // minute, Advance(3) is enough to cross it. The time is given as local time, so the expected
    // text does not depend on the zone.
    Testing::VirtualClock::Get().SetUnixSeconds(QDateTime({2026, 3, 4}, {9, 5, 58}).toSecsSinceEpoch());
    CoverWith("Label { id: clock; TimeLabel {} } Item { id: wrong; TimeLabel {} }");
    auto* clock = Get<Toolkit::Label>("clock");
    EXPECT_EQ(clock->Text(), "09:05");
    Advance(3);
    EXPECT_EQ(clock->Text(), "09:06");

    clock->setVisible(false);
    Step(60'000);
    // A hidden clock does not update, so the old text stays. Showing it again must refresh it
    // immediately and not at the next tick.
    EXPECT_EQ(clock->Text(), "09:06");
    clock->setVisible(true);
    EXPECT_EQ(clock->Text(), "09:07");

    // A TimeLabel whose parent is no Label has nothing to write to; its parent is hidden and the
    // error is logged.
    EXPECT_FALSE(Sees("wrong"));
    ExpectLoggedError("TimeLabel组件必须挂在在Text上");
}

TEST_F(WidgetsTest, TheBatteryIconShowsTheMachinesOwnBattery) {
    const QString supplies = Toolkit::Files::DataFolder() + "/power/";
    Toolkit::Device::SetPowerSupplyFolder(supplies);
    CoverWith("BatteryIcon {}");
    // The folder holds no battery yet, and the icon then shows full.
    EXPECT_EQ(Only<BatteryIcon>()->slider->FillAmount(), 1);

    // The names put the machine's own battery last. The mains entry is no battery, and the scope
    // "Device" marks the battery of a peripheral, so the 5 of the mouse must be skipped in favour
    // of 42.
    for (const auto& [file, content] : std::map<QString, QByteArray>{{"a_mains/type", "Mains\n"},
                                                                     {"b_mouse/type", "Battery\n"},
                                                                     {"b_mouse/scope", "Device\n"},
                                                                     {"b_mouse/capacity", "5\n"},
                                                                     {"c_own/type", "Battery\n"},
                                                                     {"c_own/capacity", "42\n"}})
        Toolkit::Files::Write(supplies + file, content);
    // The icon reads the folder again by itself; half a minute has to be enough for that.
    Step(30'000);
    EXPECT_EQ(Only<BatteryIcon>()->slider->FillAmount(), 0.42);
}

TEST_F(WidgetsTest, AShakeGoesOnWithinItsStrengthAndEndsAtRest) {
    CoverWith(R"(Item { id: bell; rotation: 5; ShakeRedPoint { duration: 1; strength: "0,0,20" } })");
    QQuickItem* bell = Get("bell");
    // Goes well past the duration of 1, so the samples below also show that the shake repeats.
    Advance(5);
    QList<qreal> angles;
    for (int frame = 0; frame < 60; ++frame, Step())
        angles += bell->rotation();
    // The swing is measured from the item's own rotation of 5, giving a range of -15 to 25. The
    // next two checks make sure that it really moves to both sides.
    EXPECT_THAT(angles, testing::Each(testing::DoubleNear(5, 20)));
    EXPECT_LT(std::ranges::min(angles), 4);
    EXPECT_GT(std::ranges::max(angles), 6);

    bell->setVisible(false);
    Advance(0.3);
    // Hiding ends the shake at the original 5, not at 0 and not at the angle it had reached.
    EXPECT_EQ(bell->rotation(), 5);
}

TEST_F(WidgetsTest, AQueryDecidesWhatShowsAndAFaultyOneChangesNothing) {
    // Without targets the answer applies to the parent item; with targets it applies to those and
    // the parent is left alone. show: false turns the answer round, so Yes hides aim.
    CoverWith(R"(Oracle {
        id: oracle
        Item { id: shown; visible: false; ShowByFunc { invokeTarget: oracle; funcName: "Yes" } }
        Item { id: carrier; ShowByFunc { invokeTarget: oracle; funcName: "Yes"; show: false; targets: [aim] } }
        Item { id: aim }
        Item {
            id: untouched
            ShowByFunc { invokeTarget: oracle; funcName: "Typo" }
            ShowByFunc { invokeTarget: oracle; funcName: "Number" }
        }
    })");
    // "shown" starts invisible, so seeing it proves that the query ran. "untouched" keeps its
    // state although both of its queries fail.
    EXPECT_TRUE(Sees("shown") && Sees("carrier") && Sees("untouched"));
    EXPECT_FALSE(Sees("aim"));
    ExpectLoggedError("Oracle.Typo not found!");
    ExpectLoggedError("Oracle.Number should return bool!");
}

TEST_F(WidgetsTest, AGreyedButtonGetsItsColoursBackEvenWhileHidden) {
    CoverWith(R"(BaseButton { id: button; Picture { id: seal; source: "Common/seal" } })");
    auto* button = Get<Toolkit::Button>("button");
    auto* seal = Get<Toolkit::Image>("seal");
    // The flag says whether the button is enabled: false disables it and greys the pictures inside
    // it, true undoes both.
    VelaGrey::SetBtnDisableGrey(button, false);
    EXPECT_TRUE(!button->isEnabled() && VelaGrey::IsGrey(seal));

    button->setVisible(false);
    // The colours must come back although the button and its picture are not visible at this
    // moment.
    VelaGrey::SetBtnDisableGrey(button, true);
    EXPECT_TRUE(button->isEnabled() && !VelaGrey::IsGrey(seal));
}

} // namespace

#include "WidgetsTest.moc"
