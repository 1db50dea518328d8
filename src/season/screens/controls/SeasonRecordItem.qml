import QtQuick
import QtQuick.Layouts
import Xiangqi

// One of the player's seasons: its title, its final score and the tier that it reached.
SeasonRecordItemBase {
    implicitHeight: 150
    seasonText: title
    scoreText: points
    rankIcon: tier

    Card {
        Label {
            id: title
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            size: Theme.textButton
            title: true
            mayShrink: true
        }
        Label {
            id: points
            Layout.preferredWidth: 120
            align: Text.AlignHCenter
            size: Theme.textTitle
            bold: true
            color: Theme.cinnabarDeep
        }
        RankIcon { id: tier; compact: true; badge: !Theme.landscape }
    }
}
