import QtQuick
import Vexora
import QtQuick.Controls.impl

// The rating badge of a movie or series poster, with the heart at the other end when liked.
Item {
    id: root

    property bool isChannel: false
    required property var rating
    property bool liked: false

    implicitWidth: 200
    implicitHeight: 20
    visible: !isChannel

    Rectangle {
        anchors.left: parent.left
        width: 30
        height: 20
        radius: 4
        color: "#1E6FE8"
        Text {
            anchors.centerIn: parent
            text: UtilBridge.ratingText(root.rating)
            color: "white"
            font: AppFonts.bodySmall
        }
    }
    IconImage {
        anchors.right: parent.right
        visible: root.liked
        source: UtilBridge.asset("liked.svg")
        sourceSize: Qt.size(20, 20)
        color: "#EF2207"
    }
}
