import QtQuick
import Vexora
import QtQuick.Controls.impl

// The rating badge of a movie or series poster, with the heart at the other end when liked.
Item {
    id: root

    property bool isChannel: false
    required property var rating
    property bool liked: false

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.ratingBadgeHeight
    visible: !isChannel

    Rectangle {
        anchors.left: parent.left
        width: Theme.ratingBadgeWidth
        height: Theme.ratingBadgeHeight
        radius: Theme.radiusS
        color: Theme.info
        Text {
            anchors.centerIn: parent
            text: UtilBridge.ratingText(root.rating)
            color: Theme.textPrimary
            font: AppFonts.bodySmall
        }
    }
    IconImage {
        anchors.right: parent.right
        visible: root.liked
        source: UtilBridge.asset("liked.svg")
        sourceSize: Qt.size(Theme.iconSm, Theme.iconSm)
        color: Theme.accent
    }
}
