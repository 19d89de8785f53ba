import QtQuick
import QtQuick.Controls
import Vexora

// One episode tile of the strip: its picture in a rounded frame (red under the pointer, white
// when highlighted), the watched mark, the resume bar, a "now playing" mark, and the title
// scrolling sideways underneath.
AbstractButton {
    id: root

    required property string title
    required property string picture
    required property bool watched
    required property real progress
    property bool selected: false
    property bool current: false

    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    contentItem: Column {
        spacing: Theme.spaceM

        Rectangle {
            width: root.width
            height: root.width / 1.2
            radius: Theme.radiusL
            color: "transparent"
            border.width: Theme.borderFocus
            border.color: root.hovered ? Theme.accent : root.selected ? Theme.textPrimary : Theme.track

            NetworkPicture {
                anchors.fill: parent
                anchors.margins: Theme.space2xs
                radius: Theme.radiusL - Theme.space2xs
                source: root.picture
            }
            Rectangle {
                visible: root.progress > 0
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Theme.space2xs
                width: (parent.width - Theme.spaceXs) * Math.min(1, root.progress)
                height: Theme.progressHeight
                color: Theme.accent
            }
            Rectangle {
                visible: root.watched
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.spaceSm
                width: Theme.episodeBadgeSize
                height: Theme.episodeBadgeSize
                radius: width / 2
                color: Theme.scrim
                Text {
                    anchors.centerIn: parent
                    text: "\u2713"
                    color: Theme.textPrimary
                    font: AppFonts.bodySmall
                }
            }
            Rectangle {
                visible: root.current
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.margins: Theme.spaceSm
                width: Theme.episodeNumberWidth
                height: Theme.episodeBadgeSize
                radius: Theme.radiusS
                color: Theme.accent
                Text {
                    anchors.centerIn: parent
                    text: "\u25B6"
                    color: Theme.textPrimary
                    font: AppFonts.bodySmall
                }
            }
        }
        MarqueeText {
            width: root.width
            height: Theme.playerTitleHeight
            text: root.title
            font.bold: true
            font.pixelSize: Theme.fontSizeM
        }
    }

    background: Item {}
}
