import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// An episode tile: its picture (the series poster until it loads, or when it cannot), the resume
// bar, the watched mark, then the label, the length in minutes, the title and the overview.
// The pointer and the keyboard selection light the border; a press plays the episode.
AbstractButton {
    id: root

    required property string label
    required property string title
    required property string overview
    required property string picture
    required property string poster
    required property int minutes
    required property real progress
    required property bool watched
    property bool selected: false
    property bool focused: false

    readonly property bool lit: selected || focused || hovered

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitWidth: 300
    implicitHeight: implicitWidth / 1.2
    padding: 6

    // Only network addresses: a panel's relative text would resolve inside the program.
    background: Rectangle {
        radius: 8
        color: root.focused ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }

    contentItem: Column {
        spacing: 4

        Item {
            id: frame
            width: parent.width
            height: parent.height - info.height - parent.spacing

            NetworkPicture {
                anchors.fill: parent
                anchors.margins: 2
                source: root.poster
            }
            NetworkPicture {
                id: still
                anchors.fill: parent
                anchors.margins: 2
                source: root.picture
                opacity: status === Image.Ready ? 1 : 0
            }
            Rectangle {
                anchors.fill: parent
                radius: 8
                color: "transparent"
                border.width: 2
                border.color: root.lit ? "white" : Qt.rgba(1, 1, 1, 0.24)
            }
            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 2
                height: 5
                width: Math.min(parent.width - 4, Math.max(0, root.progress) * 250)
                color: "#EF2207"
            }
            IconImage {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                visible: root.watched
                source: UtilBridge.asset("check_on.svg")
                sourceSize: Qt.size(22, 22)
                color: "white"
            }
        }

        Column {
            id: info
            width: parent.width
            spacing: 2

            Row {
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: labelText.implicitWidth + 12
                    height: labelText.implicitHeight + 4
                    radius: 4
                    color: Qt.rgba(1, 1, 1, 0.1)
                    Text {
                        id: labelText
                        anchors.centerIn: parent
                        text: root.label
                        color: "white"
                        font: AppFonts.bodySmall
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 4
                    height: 4
                    radius: 2
                    color: Qt.rgba(1, 1, 1, 0.6)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.minutes + " Min"
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font: AppFonts.bodySmall
                }
            }
            Text {
                width: parent.width
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "white"
                font: AppFonts.bodyMedium
            }
            Text {
                width: parent.width
                text: root.overview
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: Qt.rgba(1, 1, 1, 0.5)
                font: AppFonts.bodySmall
            }
        }
    }
}
