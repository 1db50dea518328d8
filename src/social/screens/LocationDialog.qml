import QtQuick
import QtQuick.Layouts
import Xiangqi

// The location picker: a tab for the province and one for its city, each over a grid of places.
LocationDialog {
    id: picker

    tabBtns: [provinceTab, cityTab]
    scrollerProvince: provinces
    scrollerCity: cities

    // A place to choose. It is framed in cinnabar while it is the choice.
    component Place: SecondaryButton {
        id: place

        readonly property Item frame: chosenFrame

        anchors.fill: parent
        size: Theme.textNote

        Rectangle {
            id: chosenFrame
            anchors.fill: parent
            anchors.bottomMargin: 6
            radius: Theme.radius
            color: "transparent"
            border.width: 4
            border.color: Theme.cinnabar
            visible: false
        }
    }

    Dialog {
        id: dialog
        titleKey: "LOCATION_DIALOG_TITLE"
        width: Theme.landscape ? 960 : 640

        TabRow {
            Layout.fillWidth: true

            TabBtn { id: provinceTab; objectName: "provinceTab"; key: "LOCATION_DIALOG_PROVINCE"; customArg: "1"; focusItem.firstFocus: true }
            TabBtn { id: cityTab; objectName: "cityTab"; key: "LOCATION_DIALOG_CITY"; customArg: "2" }
        }
        Item {
            Layout.fillWidth: true
            // Half a row shows at the end, to tell that there is more.
            Layout.preferredHeight: (Theme.landscape ? 2.5 : 6.5) * (Theme.touch + Theme.gapSmall)

            SimpleScroller {
                id: provinces
                objectName: "provinces"
                anchors.fill: parent
                lanes: fittingLanes
                spacing: Theme.gapSmall

                ProvinceItem {
                    id: province
                    implicitWidth: 180
                    implicitHeight: Theme.touch
                    label: provinceButton.label
                    highLight: provinceButton.frame

                    Place { id: provinceButton; handler: "OnProvinceClick"; target: province }
                }
            }
            SimpleScroller {
                id: cities
                objectName: "cities"
                anchors.fill: parent
                visible: false
                lanes: fittingLanes
                spacing: Theme.gapSmall

                CityItem {
                    id: city
                    implicitWidth: 180
                    implicitHeight: Theme.touch
                    label: cityButton.label
                    highLight: cityButton.frame

                    Place { id: cityButton; handler: "OnCityClick"; target: city }
                }
            }
        }
        PrimaryButton {
            objectName: "confirm"
            Layout.alignment: Qt.AlignHCenter
            key: "COMMON_DIALOG"
            handler: "OnComfirmClick"
        }
    }
}
