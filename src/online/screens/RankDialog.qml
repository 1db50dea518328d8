import QtQuick
import QtQuick.Layouts
import Xiangqi

RankDialog {
    id: screen

    scroll: list
    loading: status
    tabBtns: [powerTab, scoreTab]
    myRankListItem: myRow

    Dialog {
        id: dialog
        width: Theme.landscape ? 1080 : 660
        titleKey: "RANK_DIALOG_TITLE"
        spacing: Theme.gap

        // A running light over the player's own row, and a hand that points at its place as the board opens.
        Item {
            id: decoration
            parent: myRow
            anchors.fill: parent
            anchors.margins: Theme.stroke
            clip: true

            Rectangle {
                id: light
                property real deltaTime
                // Between its runs it is gone, rather than left standing as a streak over the row.
                property bool resting
                opacity: resting ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 200 } }
                width: 90
                height: parent.height * 2
                y: -parent.height / 2
                rotation: 20
                x: (deltaTime * 420) % (parent.width + 2 * width) - width
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 0.5; color: Qt.alpha(Theme.gold, 0.45) }
                    GradientStop { position: 1; color: "transparent" }
                }
            }
        }
        Picture {
            id: hand
            parent: myRow
            z: 1
            // Its fingertip at the player's portrait, clear of the place beside it, whatever the row's
            // height when the motion takes its place.
            x: Theme.landscape ? 150 : 124
            y: 50
            width: 60
            height: 60
            source: "Common/finger"

            RankingAnimation {
                hand: hand
                flowLight: light
                system: sparks
                interval: 1.6
                wait: 2.4
            }
        }
        Component {
            id: sparks

            // Stars that fly out from the fingertip and fade.
            SpawnedFx {
                id: fx
                width: 120
                height: 120
                animation: burst

                Repeater {
                    model: 6

                    Picture {
                        required property int index
                        readonly property real angle: index * Math.PI / 3

                        x: 48 + fx.spread * 52 * Math.cos(angle)
                        y: 48 + fx.spread * 52 * Math.sin(angle)
                        width: 24
                        height: 24
                        opacity: 1 - fx.spread
                        source: "RankIcon/star_light"
                    }
                }
                property real spread
                NumberAnimation { id: burst; target: fx; property: "spread"; from: 0; to: 1; duration: 600 }
            }
        }

        TabRow {
            Layout.fillWidth: true
            TabBtn { id: powerTab; key: "RANK_DIALOG_TAB_POWER"; customArg: "1" }
            TabBtn { id: scoreTab; key: "RANK_DIALOG_TAB_SCORE"; customArg: "2" }
        }

        RankListItem {
            id: myRow
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            mine: true
        }

        Item {
            Layout.fillWidth: true
            // Half a row shows at the end, to tell that there is more.
            Layout.preferredHeight: (Theme.landscape ? 2.1 : 6.5) * (112 + Theme.gapSmall)

            SimpleScroller {
                id: list
                anchors.fill: parent
                spacing: Theme.gapSmall

                RankListItem {}
            }
            LoadingItem {
                id: status
                anchors.fill: parent
            }
        }
    }
}
