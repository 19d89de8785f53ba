import QtQuick
import Vexora

// A cast member in the movie detail page's row: the photo over the name, a white border when
// selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string name
    required property string icon
    property bool selected: false
    property bool large: false

    signal hoverEntered()
    signal clicked()

    implicitHeight: large ? Theme.castTileHeightLarge : Theme.castTileHeight
    implicitWidth: implicitHeight * 0.75

    Accessible.role: Accessible.ListItem
    Accessible.name: name
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - label.height - Theme.spaceXs
        radius: Theme.radiusL
        color: Theme.scrimFaint
        border.width: Theme.borderFocus
        border.color: root.selected ? Theme.textPrimary : "transparent"

        NetworkPicture {
            anchors.fill: parent
            anchors.margins: Theme.space2xs
            radius: frame.radius - Theme.space2xs
            // Only network addresses: a relative text would resolve inside the program.
            source: root.icon
            placeholder: "default_user.svg"
            errorPicture: "default_user.svg"
        }
    }
    Text {
        id: label
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.large ? Theme.castLabelHeightLarge : Theme.castLabelHeight
        text: root.name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textPrimary
        font.family: AppFonts.bodyMedium.family
        font.pixelSize: root.large ? Theme.fontSizeSm : Theme.fontSizeXs
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
