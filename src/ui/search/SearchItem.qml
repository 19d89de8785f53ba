import QtQuick
import Vexora

// A movie or series among the search results: the poster over the title with its rating badge;
// a white border when selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string title
    required property string icon
    required property var rating
    required property bool liked
    property bool selected: false

    signal hoverEntered()
    signal clicked()

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.searchTileHeight

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: UtilBridge.ratingText(rating) + (liked ? ", " + qsTrId("favorite") : "")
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

        NetworkPicture {
            width: parent.width
            height: root.height - Theme.searchTileTextHeight
            // Only network addresses: a panel's relative text would resolve inside the program.
            source: root.icon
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
        LikedWatchedWidget {
            width: parent.width
            rating: root.rating
            liked: root.liked
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
