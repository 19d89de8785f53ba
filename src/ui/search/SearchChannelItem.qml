import QtQuick
import Vexora

// A live channel among the search results: its logo on a dark gradient over its title; a white
// border when selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string title
    required property string icon
    property bool selected: false

    signal hoverEntered()
    signal clicked()

    implicitWidth: Theme.searchChannelTileWidth
    implicitHeight: Theme.searchChannelTileHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: "transparent"
        border.width: Theme.borderFocus
        border.color: root.selected ? Theme.textPrimary : "transparent"
    }
    Column {
        anchors.fill: parent
        anchors.margins: Theme.spaceXs
        spacing: Theme.spaceXs

        Rectangle {
            width: parent.width
            height: parent.height - Theme.iconMl - parent.spacing
            radius: Theme.radiusM
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.accentShade }
                GradientStop { position: 1.0; color: Theme.surface }
            }
            NetworkPicture {
                anchors.fill: parent
                anchors.margins: Theme.spaceL
                fillMode: Image.PreserveAspectFit
                source: root.icon
                placeholder: "channel_logo.svg"
                errorPicture: "channel_logo.svg"
            }
        }
        Item {
            width: parent.width
            height: Theme.iconMl
            MarqueeText {
                anchors.fill: parent
                visible: root.selected
                text: root.title
                centred: false
                font.family: AppFonts.titleMedium.family
                font.pixelSize: Theme.fontSizeMl
                font.bold: true
            }
            Text {
                anchors.fill: parent
                visible: !root.selected
                text: root.title
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: AppFonts.titleMedium.family
                font.pixelSize: Theme.fontSizeMl
                font.bold: true
            }
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
