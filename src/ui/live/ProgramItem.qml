import QtQuick
import Vexora

// One guide row under the live preview: start and stop, then the title; red while on air.
Item {
    id: root

    required property string time
    required property string title
    required property bool isCurrent

    signal tapped()

    implicitHeight: 30

    Row {
        anchors.fill: parent
        spacing: 20
        Text {
            id: timeText
            anchors.verticalCenter: parent.verticalCenter
            text: root.time
            color: root.isCurrent ? "#E2231A" : "white"
            font.pixelSize: 17
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - timeText.width - 20
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.title
            color: root.isCurrent ? "#E2231A" : "white"
            font.pixelSize: 17
        }
    }
    TapHandler { onTapped: root.tapped() }
}
