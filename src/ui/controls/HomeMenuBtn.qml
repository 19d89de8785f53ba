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
    readonly property bool large: Window.window ? UtilBridge.isLargeWindow(Window.window.width, Window.window.height) : false
    readonly property real boxSize: large ? Theme.menuButtonSizeLarge : Theme.menuButtonSize
    // The notification variant carries its own colours.
    readonly property bool keepsColours: iconName === "menu_setting_with_noti.svg"

    hoverEnabled: true
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The title speaks even while the menu is folded to its icons.
    Accessible.name: title
    Accessible.selected: selected
    Accessible.onPressAction: clicked()
    padding: 0
    implicitHeight: boxSize
    implicitWidth: expanded ? Theme.rowWidth : boxSize
    clip: true

    Behavior on implicitWidth { NumberAnimation { duration: Theme.durationFast } }

    background: null
    contentItem: Item {
        Rectangle {
            // The red glow around the chosen entry.
            anchors.centerIn: box
            width: box.width + Theme.spaceS
            height: box.height + Theme.spaceS
            radius: box.radius + (width - box.width) / 2
            visible: root.selected
            color: "transparent"
            border.width: Theme.borderGlow
            border.color: Theme.accentGlow
        }
        Rectangle {
            id: box
            width: root.boxSize
            height: root.boxSize
            radius: Theme.radius2xl
            color: root.selected ? Theme.scrimSoft : Theme.fillFaint
            border.width: root.selected ? Theme.borderFocus : 0
            border.color: Theme.focusRing

            IconImage {
                anchors.centerIn: parent
                visible: !root.keepsColours
                height: root.boxSize - Theme.iconSm
                width: height
                sourceSize: Qt.size(width, height)
                source: UtilBridge.asset(root.iconName)
                color: root.selected ? Theme.accent : Theme.textPrimary
            }
            Image {
                anchors.centerIn: parent
                visible: root.keepsColours
                height: root.boxSize - Theme.iconSm
                width: height
                sourceSize: Qt.size(width, height)
                source: root.keepsColours ? UtilBridge.asset(root.iconName) : ""
            }
        }
        Text {
            anchors.left: box.right
            anchors.leftMargin: Theme.spaceL
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: box.verticalCenter
            visible: root.width > root.boxSize
            text: root.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.hovered ? Theme.textPrimary : Theme.textHint
            font.family: AppFonts.bodyLarge.family
            font.pixelSize: root.large ? Theme.fontSizeXl : Theme.fontSizeL
        }
    }
}
