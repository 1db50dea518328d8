/*
 * Builds sheets of controls in QML, sets the states that markup alone does not give, and saves a
 * picture of each sheet upright and on its side. A test fills the two halves through ShowSheet(),
 * adjusts controls from code, and ends with PictureBothWays(), which resizes the window and
 * renders. There are no expectations in the tests themselves: they fail when a sheet cannot be
 * built, a named control is not found or a helper throws, and the look is left to whoever views
 * the pictures.
 */
#include "framework/ui/ShellTest.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/RedPoint.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "support/Items.h"
#include "toolkit/Device.h"
#include "toolkit/Files.h"

#include <QTest>

namespace {

// One row of sample data, shared by the three lists of the lists sheet.
struct Player {
    int Place;
    QString Name;
};

// Writes a player into two labels that the QML template supplies. The template decides the look
// and the cell knows nothing of it, so one class serves cards, buttons and grid tiles alike.
class PlayerCell : public CellOf<Player> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* place MEMBER place REQUIRED)
    Q_PROPERTY(Toolkit::Label* name MEMBER name REQUIRED)

    void Fill(const Player& player) override {
        // Templates compare this text, as in `place.text === "2"`, so it must stay a bare number
        // without padding or decoration.
        place->SetText(QString::number(player.Place));
        name->SetText(player.Name);
    }

    // Both pointers come from REQUIRED properties, so a template that leaves one out fails to be
    // created, and Fill() can use them without a check.
    Toolkit::Label* place = nullptr;
    Toolkit::Label* name = nullptr;
};

// Registers the cell before a test body runs; the sheets refer to it by this name.
const Toolkit::QmlType<PlayerCell> playerCell("PlayerCell");

/// Pictures of every themed control in its states, under build/gallery/controls/.
class ControlsGallery : public Testing::ShellTest {
protected:
    // GoogleTest makes a new fixture for each test, so a sheet starts from a newly opened shell
    // and not from the state left by another.
    ControlsGallery() { OpenShell(); }

    /// A sheet with two halves: one above the other, or side by side.
    static void ShowSheet(const QString& first, const QString& second) {
        // The columns follow Theme.landscape, so turning the window rearranges a sheet without
        // building it again. Both halves ask for the same preferred width, so they share the space
        // evenly whatever they contain. Passing both texts to a single arg() call fills the places
        // in one pass, so a "%2" inside the first text would not be mistaken for a place.
        CoverWith(QString(R"(Panel {
            anchors.fill: parent
            anchors.margins: 20
            GridLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                columns: Theme.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap
                ColumnLayout { Layout.preferredWidth: 1; spacing: Theme.gap; %1 }
                ColumnLayout { Layout.preferredWidth: 1; spacing: Theme.gap; %2 }
            }
        })")
                      .arg(first, second));
    }

    /// `held` names a control to keep pressed for the pictures.
    static void PictureBothWays(const QString& name, const QString& held = {}) {
        // One sheet is used for both pictures, so states set before this call, such as a focused
        // field or list rows, have to survive the turn.
        for (const QSize size : {Testing::Upright, Testing::OnItsSide}) {
            Resize(size);
            // Renders once so that the layout settles, because the press below needs the position
            // the control has in this orientation.
            Window().grabWindow();
            // Pressed anew after each resize, as the control has moved. The button stays down
            // while the picture is taken.
            if (!held.isEmpty())
                QTest::mousePress(&Window(), Qt::LeftButton, {},
                                  Testing::SceneRect(Get(held)).center().toPoint());
            // For example "controls/buttons_upright" and "controls/buttons_side".
            Picture("controls/" + name + (size == Testing::Upright ? "_upright" : "_side"));
            // Released in the corner, away from the control, so that the press ends without
            // counting as a click.
            if (!held.isEmpty())
                QTest::mouseRelease(&Window(), Qt::LeftButton, {}, {1, 1});
        }
    }

    template <class T>
    static std::vector<T*> All() {
        // Searches from the root of the window and not from the sheet, so matching components
        // elsewhere in the window would be found too.
        return Toolkit::GetComponentsInChildren<T>(Window().contentItem());
    }
};

TEST_F(ControlsGallery, Buttons) {
    // An imitation of the folder in which Linux describes its power supplies, with one battery at
    // 60 percent. The picture then does not depend on the machine that takes it.
    const QString supply = Toolkit::Files::DataFolder() + "/power";
    Toolkit::Files::Write(supply + "/battery/type", "Battery");
    Toolkit::Files::Write(supply + "/battery/capacity", "60");
    // Set before the sheet is built, so that BatteryIcon finds the imitation from the start.
    Toolkit::Device::SetPowerSupplyFolder(supply);

    // The first half shows buttons plain, with icons, with badges and disabled; the second shows
    // text sizes, several scripts, wrapping and eliding.
    ShowSheet(R"(
        GridLayout {
            columns: 2; columnSpacing: Theme.gap; rowSpacing: Theme.gap
            PrimaryButton { Layout.fillWidth: true; text: "Play"; icon: "play" }
            SecondaryButton { Layout.fillWidth: true; text: "Cancel" }
            PrimaryButton { Layout.fillWidth: true; text: "Pressed" }
            SecondaryButton { Layout.fillWidth: true; text: "Hint"; icon: "hint"; RedPoint {} }
            PrimaryButton { Layout.fillWidth: true; text: "Disabled"; enabled: false }
            SecondaryButton { Layout.fillWidth: true; text: "Disabled"; enabled: false }
            LinkButton { Layout.fillWidth: true; text: "Forgot password" }
            LinkButton { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        }
        RowLayout {
            spacing: Theme.gap
            IconButton { icon: "settings"; RedDot {} }
            IconButton { icon: "feedback"; RedPoint {} }
            IconButton { id: greyed; icon: "help" }
            CloseButton {}
            Spinner {}
        })",
              R"(
        Label { text: "楚河漢界 Xiangqi"; title: true; size: Theme.textDisplay }
        Label { text: "Cờ tướng 中国象棋"; title: true; size: Theme.textTitle }
        Label { Layout.fillWidth: true; text: "Body text wraps when its line is full. 正文会自动换行。" }
        Label { Layout.fillWidth: true; mayElide: true; text: "A name that is far too long for its line ends in an ellipsis" }
        Label { text: "A note, in softer ink"; size: Theme.textNote; color: Theme.inkSoft }
        Label { text: "The smallest text, in bold"; size: Theme.textSmall; bold: true }
        RowLayout { spacing: Theme.gap; Label { TimeLabel {} } BatteryIcon {} Item { Layout.fillWidth: true } })");
    // One short and one long number, to show how the badge copes with its width. The indices
    // follow the order of the badges in the sheet, so one inserted ahead of them shifts both.
    All<UI::RedPoint>().at(0)->SetText(3);
    All<UI::RedPoint>().at(1)->SetText(128);
    // Greyed through a call instead of `enabled: false`, to show this way of disabling beside the
    // other.
    VelaGrey::SetBtnDisableGrey(Get<Toolkit::Button>("greyed"), false);
    // "Pressed" is the text on a button of the sheet, which is how it is found.
    PictureBothWays("buttons", "Pressed");
}

TEST_F(ControlsGallery, TogglesAndFields) {
    // The toggles appear on, off and disabled. Red and Black share a group, and the others stand
    // alone.
    ShowSheet(R"(
        SwitchToggle { Layout.fillWidth: true; key: "BIG_DIALOG_TITLE"; icon: "music"; isOn: true }
        SwitchToggle { Layout.fillWidth: true; key: "BIG_DIALOG_TITLE"; icon: "sound" }
        SwitchToggle { Layout.fillWidth: true; key: "BIG_DIALOG_TITLE"; icon: "voice"; enabled: false }
        GridLayout {
            columns: 2; rowSpacing: 0
            ToggleGroup { id: sides }
            CheckToggle { Layout.fillWidth: true; text: "Ticked"; isOn: true }
            CheckToggle { Layout.fillWidth: true; text: "Clear" }
            CheckToggle { Layout.fillWidth: true; text: "Red"; group: sides; isOn: true }
            CheckToggle { Layout.fillWidth: true; text: "Black"; group: sides }
            CheckToggle { Layout.fillWidth: true; text: "Disabled"; enabled: false; isOn: true }
            CheckToggle { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        })",
              R"(
        Input { Layout.fillWidth: true; hintKey: "BIG_DIALOG_TITLE" }
        Input { id: edited; Layout.fillWidth: true; icon: "user"; text: "Being edited" }
        Input { Layout.fillWidth: true; icon: "lock"; secret: true; text: "secret" }
        Input { Layout.fillWidth: true; text: "Disabled"; enabled: false }
        Input {
            Layout.fillWidth: true; Layout.preferredHeight: 130
            paragraph: true
            text: "A paragraph starts at the top and runs over several lines."
        })");
    // A click gives the field the focus, so that it is drawn as being edited in both pictures.
    Click("edited");
    PictureBothWays("toggles");
}

TEST_F(ControlsGallery, TabsAndLists) {
    // The same players appear as a vertical list, a horizontal strip and a grid whose number of
    // lanes follows the width. The second card is highlighted, and tiles from place 5 on are
    // disabled, as the condition is `< 5`.
    ShowSheet(R"(
        TabRow {
            Layout.fillWidth: true
            TabBtn { text: "Friends"; isOn: true }
            TabBtn { text: "Following"; RedDot {} }
            TabBtn { text: "Fans"; enabled: false }
        }
        SimpleScroller {
            Layout.fillWidth: true; Layout.fillHeight: true; Layout.minimumHeight: 480
            PlayerCell {
                implicitHeight: 112; place: place; name: name
                CardButton {
                    highlighted: place.text === "2"
                    Label { id: place; title: true; size: Theme.textTitle; color: Theme.cinnabar }
                    Label { id: name; Layout.fillWidth: true; mayElide: true }
                    SecondaryButton { text: "Invite"; implicitWidth: 150 }
                }
            }
        })",
              R"(
        SimpleScroller {
            Layout.fillWidth: true; Layout.preferredHeight: 100
            horizontal: true
            PlayerCell {
                implicitWidth: 230; place: rank; name: who
                Card { Label { id: rank; bold: true } Label { id: who; Layout.fillWidth: true; mayElide: true } }
            }
        }
        SimpleScroller {
            Layout.fillWidth: true; Layout.fillHeight: true; Layout.minimumHeight: 380; Layout.topMargin: Theme.gap
            lanes: fittingLanes
            PlayerCell {
                implicitWidth: 160; implicitHeight: 140; place: number; name: title
                CardButton {
                    enabled: Number(number.text) < 5
                    ColumnLayout {
                        spacing: 0
                        Label { id: number; Layout.fillWidth: true; align: Text.AlignHCenter; title: true; size: Theme.textTitle }
                        Label { id: title; Layout.fillWidth: true; align: Text.AlignHCenter; mayElide: true; size: Theme.textNote }
                    }
                }
            }
        })");
    // Latin, Chinese and Vietnamese names, and one long enough to need eliding in a narrow cell.
    const QStringList names{"Old Horse", "过河小卒", "Pháo Đầu", "The Patient Elephant of the Western Hills"};
    std::vector<Player> players;
    // Places count from 1 while the names repeat every four: i = 4 gives place 5 and "Old Horse"
    // again.
    for (int i = 0; i < 30; ++i)
        players.push_back({i + 1, names[i % names.size()]});
    // The lists have no ids, so they are found by type and given the same rows.
    for (SimpleScroller* list : All<SimpleScroller>())
        list->SetDatas(players);
    PictureBothWays("lists");
}

TEST_F(ControlsGallery, ListStatus) {
    // Two status lines for each half make the four that are indexed below.
    const QString two =
        QString("LoadingItem { Layout.fillWidth: true; Layout.fillHeight: true }").repeated(2);
    ShowSheet(two, two);
    const std::vector<UI::LoadingItem*> lines = All<UI::LoadingItem>();
    // The first two indices lie in the first half of the sheet, the others in the second.
    lines.at(0)->SetText("Loading…", UI::LoadingItem::Loading);
    lines.at(1)->SetText("You have no friends here yet.", UI::LoadingItem::Empty);
    lines.at(2)->SetText("The list could not be loaded. Check your connection and try again.",
                         UI::LoadingItem::Failed);
    // Given no state, to show what the text looks like on its own.
    lines.at(3)->SetText("A plain line");
    PictureBothWays("status");
}

TEST_F(ControlsGallery, Dialog) {
    // The shade comes first so that the dialog is drawn over it. Six long paragraphs go into a
    // pane 280 high, to show scrolling content inside a dialog.
    CoverWith(R"(
        Shade {}
        Dialog {
            titleKey: "BIG_DIALOG_TITLE"
            ScrollPane {
                Layout.fillWidth: true; Layout.preferredHeight: 280
                Repeater { model: 6; Label { Layout.fillWidth: true; key: "BIG_DIALOG_LONG" } }
            }
            PrimaryButton { Layout.alignment: Qt.AlignHCenter; text: "OK" }
        })");
    PictureBothWays("dialog");
}

} // namespace

#include "ControlsGalleryTest.moc"
