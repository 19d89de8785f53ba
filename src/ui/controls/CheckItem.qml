import QtQuick
import Vexora

// Option row: text and a check picture. The owner shows keyboard focus by wrapping it.
Item {
    id: root

    required property string text
    required property bool checked
    readonly property bool hovered: hover.hovered

    signal tapped()

    implicitWidth: 300
    implicitHeight: 50

    Rectangle {
        anchors.fill: parent
        color: root.hovered ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: 15
        anchors.right: check.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: "white"
        font.family: AppFonts.bodyLarge.family
        font.pixelSize: 15
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Image {
        id: check
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 25
        height: 25
        sourceSize: Qt.size(25, 25)
        source: UtilBridge.asset(root.checked ? "check_on.svg" : "check_off.svg")
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: root.tapped() }
}
