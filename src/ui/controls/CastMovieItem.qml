import QtQuick
import Vexora

// A movie of a cast member: the poster with the title on a dark strip at the bottom; a white
// border and the whole card when selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string title
    required property string icon
    property real itemWidth: Theme.castMovieTileWidth
    property real itemHeight: Theme.castMovieTileHeight
    property bool selected: false
    property bool large: false

    signal hoverEntered()
    signal clicked()

    width: itemWidth + Theme.spaceM
    height: itemHeight + Theme.spaceM

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: "transparent"
        border.width: Theme.borderFocus
        border.color: root.selected ? Theme.textPrimary : Theme.scrimFaint
    }
    Item {
        id: card
        // Inside the border, with corners that follow it.
        readonly property real radius: Theme.radiusL - anchors.margins
        anchors.fill: parent
        anchors.margins: root.selected ? Theme.space2xs : Theme.spaceXs

        NetworkPicture {
            anchors.fill: parent
            radius: card.radius
            // Only network addresses: a relative text would resolve inside the program.
            source: root.icon
        }
        // The strip's top corners are cut off square; its bottom ones follow the picture's.
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.large ? Theme.castMovieLabelHeightLarge : Theme.castMovieLabelHeight
            clip: true
            Rectangle {
                y: -card.radius
                width: parent.width
                height: parent.height + card.radius
                radius: card.radius
                color: Theme.scrimSoft
            }
            Text {
                anchors.fill: parent
                anchors.margins: Theme.spaceXs
                text: root.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textPrimary
                font.family: AppFonts.bodyMedium.family
                font.pixelSize: root.large ? Theme.fontSizeSm : Theme.fontSizeXs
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
