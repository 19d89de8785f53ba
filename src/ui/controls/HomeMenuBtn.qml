import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// One entry of the home menu: the icon box, and the title while the menu is expanded.
// A plain button, so Tab reaches it and Space or Enter activates it.
AbstractButton {
    id: root

    required property string title
    required property string iconName
    property bool selected: false
    property bool expanded: false
    readonly property bool large: Window.window ? UtilBridge.isFullScreen(Window.window.width, Window.window.height) : false
    readonly property real boxSize: large ? 50 : 45
    // The notification variant carries its own colours.
    readonly property bool keepsColours: iconName === "menu_setting_with_noti.svg"

    hoverEnabled: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    padding: 0
    implicitHeight: boxSize
    implicitWidth: expanded ? 300 : boxSize
    clip: true

    Behavior on implicitWidth { NumberAnimation { duration: 100 } }

    background: null
    contentItem: Item {
        Rectangle {
            // The red glow around the chosen entry.
            anchors.centerIn: box
            width: box.width + 6
            height: box.height + 6
            radius: box.radius + 3
            visible: root.selected
            color: "transparent"
            border.width: 5
            border.color: "#42FF2C07"
        }
        Rectangle {
            id: box
            width: root.boxSize
            height: root.boxSize
            radius: 12
            color: root.selected ? Qt.rgba(0, 0, 0, 0.45) : Qt.rgba(1, 1, 1, 0.05)
            border.width: root.selected ? 2 : 0
            border.color: "#B61A15"

            IconImage {
                anchors.centerIn: parent
                visible: !root.keepsColours
                height: root.boxSize - 20
                width: height
                sourceSize: Qt.size(width, height)
                source: UtilBridge.asset(root.iconName)
                color: root.selected ? "#E0241C" : "white"
            }
            Image {
                anchors.centerIn: parent
                visible: root.keepsColours
                height: root.boxSize - 20
                width: height
                sourceSize: Qt.size(width, height)
                source: root.keepsColours ? UtilBridge.asset(root.iconName) : ""
            }
        }
        Text {
            anchors.left: box.right
            anchors.leftMargin: 15
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: box.verticalCenter
            visible: root.width > root.boxSize
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.hovered ? "white" : Qt.rgba(1, 1, 1, 0.54)
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: root.large ? 20 : 18
        }
    }
}
