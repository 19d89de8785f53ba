import QtQuick
import QtQuick.Controls.impl
import Vexora

// One entry of the playlists grid: a round tile with a note, or a plus for the add entry, the
// check badge on the playlist in use, and the name underneath. The pointer focuses it; a tap runs
// it.
FocusScope {
    id: root

    required property string name
    property bool isAdd: false
    property bool current: false
    property bool focused: false

    signal hoverReported()
    signal tapped()

    implicitWidth: Theme.playlistTileSize + 2 * Theme.spaceL
    implicitHeight: tile.height + Theme.spaceXs + label.implicitHeight

    // The playlist in use is the selected one.
    Accessible.role: Accessible.ListItem
    Accessible.name: label.text
    Accessible.selected: current
    Accessible.onPressAction: tapped()

    Rectangle {
        id: tile
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.playlistTileSize
        height: Theme.playlistTileSize
        radius: width / 2
        color: Theme.fillSubtle
        border.width: Theme.borderFocus
        border.color: root.focused ? Theme.accent : Theme.textPrimary

        IconImage {
            anchors.centerIn: parent
            source: UtilBridge.asset(root.isAdd ? "add.svg" : "music_note.svg")
            sourceSize: root.isAdd ? Qt.size(Theme.playlistAddIconSize, Theme.playlistAddIconSize)
                                   : Qt.size(Theme.playlistIconSize, Theme.playlistIconSize)
            color: root.isAdd ? Theme.textPrimary : Theme.accent
        }

        Rectangle {
            objectName: "currentBadge"
            visible: root.current
            anchors.top: parent.top
            anchors.right: parent.right
            width: Theme.playlistBadgeSize
            height: Theme.playlistBadgeSize
            radius: width / 2
            color: Theme.background
            border.width: Theme.borderThin
            border.color: Theme.success

            IconImage {
                anchors.centerIn: parent
                source: UtilBridge.asset("check.svg")
                sourceSize: Qt.size(Theme.iconSm, Theme.iconSm)
                color: Theme.success
            }
        }
    }

    Text {
        id: label
        anchors.top: tile.bottom
        anchors.topMargin: Theme.spaceXs
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: root.isAdd ? qsTrId("add_playlist") : root.name
        color: root.focused ? Theme.attention : Theme.textPrimary
        font: AppFonts.titleMedium
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverReported()
    }
    TapHandler {
        onTapped: root.tapped()
    }
}
