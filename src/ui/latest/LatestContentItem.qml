import QtQuick
import Vexora

// A poster of the latest rows in a 3:4 frame; the selected one has a white border and smaller
// margins, so it stands out larger than its neighbours.
Item {
    id: root

    required property string title
    required property string icon
    property bool selected: false

    signal hoverEntered()
    signal clicked()

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: root.selected ? Theme.spaceS : Theme.spaceM
        anchors.bottomMargin: anchors.topMargin
        anchors.leftMargin: root.selected ? Theme.spaceM : Theme.spaceL
        anchors.rightMargin: anchors.leftMargin
        radius: Theme.radiusL
        color: Theme.scrimMedium
        clip: true

        NetworkPicture {
            anchors.fill: parent
            anchors.margins: frame.border.width
            source: root.icon
        }
        Rectangle {
            anchors.fill: parent
            radius: frame.radius
            color: "transparent"
            border.width: root.selected ? Theme.borderFocus : 1
            border.color: root.selected ? Theme.textPrimary : Theme.fillSubtle
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
