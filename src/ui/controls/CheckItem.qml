import QtQuick
import Vexora

// Option row: text and a check picture. The owner shows keyboard focus by wrapping it.
Item {
    id: root

    required property string text
    required property bool checked
    // One choice among the rows (a radio button) rather than a check of its own.
    property bool exclusive: false
    readonly property bool hovered: hover.hovered

    signal tapped()

    implicitWidth: Theme.rowWidth
    implicitHeight: Theme.controlHeight

    Accessible.role: exclusive ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: tapped()
    Accessible.onToggleAction: tapped()

    Rectangle {
        anchors.fill: parent
        color: root.hovered ? Theme.fillSubtle : "transparent"
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceL
        anchors.right: check.left
        anchors.rightMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: Theme.textPrimary
        font.family: AppFonts.bodyLarge.family
        font.pixelSize: Theme.fontSizeSm
        font.bold: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Image {
        id: check
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconMl
        height: Theme.iconMl
        sourceSize: Qt.size(Theme.iconMl, Theme.iconMl)
        source: UtilBridge.asset(root.checked ? "check_on.svg" : "check_off.svg")
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: root.tapped() }
}
