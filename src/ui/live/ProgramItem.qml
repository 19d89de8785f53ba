import QtQuick
import Vexora

// One guide row under the live preview: start and stop, then the title; red while on air.
Item {
    id: root

    required property string time
    required property string title
    required property bool isCurrent

    signal tapped()

    implicitHeight: Theme.programRowHeight

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: time
    Accessible.selected: isCurrent
    Accessible.onPressAction: tapped()

    Row {
        anchors.fill: parent
        spacing: Theme.spaceXl
        Text {
            id: timeText
            anchors.verticalCenter: parent.verticalCenter
            text: root.time
            color: root.isCurrent ? Theme.accent : Theme.textPrimary
            font.pixelSize: Theme.fontSizeMl
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - timeText.width - Theme.spaceXl
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.title
            color: root.isCurrent ? Theme.accent : Theme.textPrimary
            font.pixelSize: Theme.fontSizeMl
        }
    }
    TapHandler { onTapped: root.tapped() }
}
