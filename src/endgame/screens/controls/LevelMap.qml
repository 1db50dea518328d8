import QtQuick
import QtQuick.Shapes
import Xiangqi

// The slots of a chapter's map, laid along a road that winds up from level 1 at the bottom. The road is
// cut into groups, each named "Stage_" and its number from the bottom; every fourth group is a short
// one. A map draws its own picture under `road`, and puts its points into the slots.
Item {
    id: map

    // The map board, which the remote's focus moves.
    property Item board
    // Whether the slots take the remote's focus.
    property bool remote: true
    property int levels: 90
    property color roadColor: Qt.alpha(Theme.woodDark, 0.55)
    readonly property real step: 150
    readonly property real margin: 220

    // Bottom up: the groups and, in each, the level numbers of its slots.
    readonly property var groups: {
        const list = [];
        let level = 1;
        for (let number = 1; level <= levels; ++number) {
            const size = number % 4 === 0 ? 4 : 5;
            const slots = [];
            for (let i = 0; i < size && level <= levels; ++i)
                slots.push(level++);
            list.push({ name: "Stage_" + number, slots: slots });
        }
        return list;
    }

    function slotX(level) { return width / 2 + 220 * Math.sin((level - 1) * 0.62) }
    function slotY(level) { return height - margin - (level - 1) * step }

    width: 720
    height: 2 * margin + (levels - 1) * step

    Shape {
        id: road
        anchors.fill: parent

        ShapePath {
            strokeColor: map.roadColor
            strokeWidth: 22
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline {
                path: {
                    const points = [Qt.point(map.slotX(1), map.height)];
                    for (let level = 1; level <= map.levels; ++level)
                        points.push(Qt.point(map.slotX(level), map.slotY(level)));
                    points.push(Qt.point(map.slotX(map.levels), 0));
                    return points;
                }
            }
        }
    }

    // From the top down, as the levels are given from the last group on.
    Repeater {
        model: map.groups.slice().reverse()

        Item {
            id: group

            required property var modelData
            readonly property int first: modelData.slots[0]
            readonly property int last: modelData.slots[modelData.slots.length - 1]

            objectName: modelData.name
            y: map.slotY(last) - map.step / 2
            width: map.width
            height: (last - first + 1) * map.step

            Repeater {
                model: group.modelData.slots

                Item {
                    required property int modelData

                    objectName: "slot"
                    x: map.slotX(modelData) - width / 2
                    y: map.slotY(modelData) - group.y - height / 2
                    width: 128
                    height: 136

                    MapPointFocusItem {
                        mapRect: map.board
                        enabled: map.remote
                    }
                }
            }
        }
    }
}
