import QtQuick

// A second background, which only the tests have.
Rectangle {
    anchors.fill: parent
    color: "teal"
}
