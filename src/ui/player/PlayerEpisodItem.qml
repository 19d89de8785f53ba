import QtQuick
import QtQuick.Controls
import Vexora

// One episode tile of the strip: its picture in a rounded frame (red under the pointer, white
// when highlighted), the watched mark, the resume bar, a "now playing" mark, and the title
// scrolling sideways underneath.
AbstractButton {
    id: root

    required property string title
    required property string picture
    required property bool watched
    required property real progress
    property bool selected: false
    property bool current: false

    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    contentItem: Column {
        spacing: 10

        Rectangle {
            width: root.width
            height: root.width / 1.2
            radius: 8
            color: "transparent"
            border.width: 2
            border.color: root.hovered ? "#E50914" : root.selected ? "white" : Qt.rgba(1, 1, 1, 0.24)

            NetworkPicture {
                anchors.fill: parent
                anchors.margins: 2
                source: root.picture
            }
            Rectangle {
                visible: root.progress > 0
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 2
                width: (parent.width - 4) * Math.min(1, root.progress)
                height: 5
                color: "#E50914"
            }
            Rectangle {
                visible: root.watched
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                width: 22
                height: 22
                radius: 11
                color: "#CC000000"
                Text {
                    anchors.centerIn: parent
                    text: "\u2713"
                    color: "white"
                    font: AppFonts.bodySmall
                }
            }
            Rectangle {
                visible: root.current
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: 8
                width: 26
                height: 22
                radius: 4
                color: "#E50914"
                Text {
                    anchors.centerIn: parent
                    text: "\u25B6"
                    color: "white"
                    font: AppFonts.bodySmall
                }
            }
        }
        MarqueeText {
            width: root.width
            height: 24
            text: root.title
            font.bold: true
            font.pixelSize: 16
        }
    }

    background: Item {}
}
