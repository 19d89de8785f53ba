import QtQuick
import Vexora

// A poster of the browser: the picture, the played part of a started movie along the bottom, the
// rating badge and the liked mark. The chosen poster fills its cell with a white border; the
// others are inset. The pointer entering it chooses it, a tap opens it.
Item {
    id: root

    required property bool isSeries
    required property string contentId
    required property string title
    required property string icon
    required property string rating
    required property bool liked
    required property real progress
    property bool selected: false
    property bool large: false

    signal selectRequested()
    signal clicked()

    // Tenths of the width played and left, each rounded down.
    readonly property int playedTenths: Math.floor(Math.max(0, Math.min(1, progress)) * 10)
    readonly property int leftTenths: Math.floor((1 - Math.max(0, Math.min(1, progress))) * 10)
    readonly property int radius: large ? Theme.radiusXl : Theme.radiusM

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.posterTileHeight

    // The rating badge and the heart, as the poster shows them.
    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.description: UtilBridge.ratingText(rating) + (liked ? ", " + qsTrId("favorite") : "")
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    Item {
        id: tile
        anchors.fill: parent
        anchors.margins: root.selected ? 0 : Theme.spaceS

        NetworkPicture {
            objectName: "content-" + root.contentId
            anchors.fill: parent
            radius: root.radius
            // Only network addresses: a relative panel text would resolve inside the program.
            source: root.icon
        }
        Row {
            objectName: "progressBar"
            visible: !root.isSeries && root.progress > 0
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.progressHeight
            Rectangle {
                visible: root.playedTenths > 0
                width: tile.width * root.playedTenths / 10
                height: parent.height
                color: Theme.accent
            }
            Rectangle {
                visible: root.leftTenths > 0
                width: tile.width * root.leftTenths / 10
                height: parent.height
                color: Theme.track
            }
        }
        LikedWatchedWidget {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spaceSm
            rating: root.rating
            liked: root.liked
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: root.radius
            border.width: root.selected ? Theme.borderFocus : 0
            border.color: Theme.textPrimary
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.selectRequested()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
