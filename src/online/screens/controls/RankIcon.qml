import QtQuick
import QtQuick.Layouts
import Xiangqi

// A season tier: its emblem above its name, stars and progress. For a row of a list, `compact` puts a
// smaller emblem beside them.
RankIconBase {
    id: tier

    property bool compact
    // Only the emblem and the name, for a row that has no room for the stars.
    property bool badge

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight
    rankIcon: emblem
    rankName: tierName
    scoreSlider: progress

    GridLayout {
        id: layout
        anchors.centerIn: parent
        columns: tier.compact ? 2 : 1
        rowSpacing: 0
        columnSpacing: Theme.gapSmall

        Picture {
            id: emblem
            Layout.alignment: Qt.AlignCenter
            Layout.preferredWidth: tier.badge ? 56 : tier.compact ? 108 : 160
            Layout.preferredHeight: Layout.preferredWidth
        }

        Column {
            spacing: Theme.gapSmall / 2

            Picture {
                id: tierName
                width: tier.badge ? 72 : stars.width
                height: tier.compact ? 36 : 48
            }
            Row {
                id: stars
                visible: !tier.badge

                Repeater {
                    model: 10

                    RankStar {
                        width: tier.compact ? 34 : Theme.icon
                        height: width
                    }
                }
            }
            Rectangle {
                visible: !tier.badge
                width: stars.width
                height: width * 16 / 220
                radius: height / 2
                color: Theme.woodDark

                Picture {
                    id: progress
                    anchors.fill: parent
                    source: "RankIcon/progress"
                    fillAmount: 0
                }
            }
        }
    }
}
