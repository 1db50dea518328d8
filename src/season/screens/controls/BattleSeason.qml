import QtQuick
import Xiangqi

// The season's number in its own gold digits.
BattleSeasonBase {
    id: season

    property real digitHeight: 120

    implicitWidth: digits.width
    implicitHeight: digitHeight
    leftImage: left
    rightImage: right

    Row {
        id: digits
        spacing: -season.digitHeight * 0.12

        Picture { id: left; width: season.digitHeight * 0.7; height: season.digitHeight }
        Picture { id: right; width: season.digitHeight * 0.7; height: season.digitHeight }
    }
}
