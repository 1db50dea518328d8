import QtQuick
import Xiangqi

// The events' carousel, in the main menu's showcase: a page for each, dots beneath, and on TV a button
// round the pages that the remote can reach. With no events the still life stays.
Notice {
    id: carousel

    readonly property bool showsNothing: count === 0
    readonly property int dotSize: 22

    dotParent: dotRow
    scroller: window
    content: pages
    activityItem: pageTemplate
    itemSize: Qt.size(window.width, window.height)
    autoScanVelocity: 1.5
    autoScanInterval: 4
    pauseTime: 3

    // On TV the pages lie inside the remote's button, which takes the whole carousel above the dots.
    Item {
        id: window
        objectName: "carouselWindow"
        parent: carousel.tvMode ? remoteButton : carousel
        anchors { fill: parent; bottomMargin: carousel.tvMode ? 0 : dotRow.height }
        clip: true
        visible: carousel.count > 0

        Item { id: pages }
    }

    Item {
        id: dotRow
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -(parent.height - window.height) / 2 }
        visible: carousel.count > 1

        Row {
            anchors.centerIn: parent
            spacing: 18

            Repeater {
                model: carousel.count

                Rectangle {
                    required property int index

                    width: carousel.dotSize
                    height: carousel.dotSize
                    radius: width / 2
                    color: index === carousel.currentIndex ? Theme.ink : Theme.paperLight
                    border.width: 2
                    border.color: Theme.inkSoft
                }
            }
        }
    }

    // On TV the remote cannot tap a page: this button performs the one in front. It holds the pages, so that
    // the remote's frame goes round them and they keep all the room but the dots'.
    BaseButton {
        id: remoteButton
        objectName: "carouselOpen"
        anchors { fill: parent; bottomMargin: carousel.count > 1 ? carousel.dotSize + 2 * Theme.gapSmall : 0 }
        caption: Assets.text("MAIN_BOARD_ACTIVITY")
        visible: carousel.tvMode && carousel.count > 0

        ActivityClickOnTV { notice: carousel }
    }

    Component {
        id: pageTemplate

        ActivityItem {
            id: page
            bg: picture

            // Until the picture comes, and when it does not: the event's title on paper.
            Rectangle {
                anchors { fill: parent; margins: Theme.gapSmall }
                radius: Theme.radius
                color: Theme.paper
                border.width: 3
                border.color: Theme.rule
                visible: !page.hasPicture

                Label {
                    anchors { fill: parent; margins: Theme.gapSmall }
                    // Where the carousel is very low, the frame alone.
                    visible: height >= Theme.textBody
                    text: page.title
                    title: true
                    mayShrink: true
                    align: Text.AlignHCenter
                }
            }
            ImageBase {
                id: picture
                anchors { fill: parent; margins: Theme.gapSmall }
                fillMode: ImageBase.Fit
                round: false
                visible: page.hasPicture
            }
            AutoAudioBtn {}
        }
    }
}
