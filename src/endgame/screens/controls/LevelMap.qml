import QtQuick
import Xiangqi

// The slots of a chapter's map, placed by the map's layout: its groups from the top down, each with its
// slots, which lie along the road from level 1 at the bottom. The plain look draws the road's pictures,
// one for the top, the middle's bands and one for the bottom; a coloured map puts its own underneath.
Item {
    id: map

    // The map board, which the remote's focus moves and which reads the layout.
    property Item board
    // Whether the slots take the remote's focus.
    property bool remote: true
    property bool plainPictures: true
    readonly property var layout: board ? board.mapLayout : ({})

    width: layout.width || 720
    height: layout.height || 0

    Picture {
        visible: map.plainPictures && !!map.layout.top
        y: map.layout.top ? map.layout.top.y : 0
        width: map.width
        height: map.layout.top ? map.layout.top.height : 0
        source: visible ? map.layout.top.picture : ""
    }
    // The plain map's middle, in bands.
    Repeater {
        model: map.plainPictures && map.layout.middle ? map.layout.middle.pictures || [] : []

        Picture {
            required property var modelData

            y: modelData.y
            width: map.width
            height: modelData.height
            source: modelData.picture || ""
        }
    }
    Picture {
        visible: map.plainPictures && !!map.layout.bottom
        y: map.layout.bottom ? map.layout.bottom.y : 0
        width: map.width
        height: map.layout.bottom ? map.layout.bottom.height : 0
        source: visible ? map.layout.bottom.picture : ""
    }

    Repeater {
        model: map.layout.groups || []

        Item {
            id: group

            required property var modelData

            objectName: modelData.name
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height

            Repeater {
                model: group.modelData.slots

                // A slot's place is the middle of its point's stone.
                Item {
                    required property var modelData

                    objectName: "slot"
                    x: modelData.x - width / 2
                    y: modelData.y - 44
                    width: 100
                    height: 120

                    MapPointFocusItem {
                        mapRect: map.board
                        enabled: map.remote
                    }
                }
            }
        }
    }
}
