import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// Icon-and-label button (settings tiles). It keeps no hover state of its own: it reports the
// pointer to its owner, which moves the shared focused index. Enter and Space press it.
AbstractButton {
    id: root

    required property string label
    required property string iconName
    property real iconWidth: 40
    property font labelFont: AppFonts.titleMedium
    property bool vertical: false
    property bool focused: false
    property real innerPadding: 15
    property color tint: "transparent"

    signal hoverReported(bool entered)

    hoverEnabled: true
    onHoveredChanged: hoverReported(hovered)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    padding: innerPadding
    implicitWidth: 200
    implicitHeight: vertical ? 140 : 70

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: root.focused ? 0 : 5
        radius: 8
        border.width: 2
        border.color: root.focused ? "#B61A15" : Qt.rgba(1, 1, 1, 0.12)
        color: "transparent"
        gradient: root.focused ? focusGradient : null
        Behavior on anchors.margins { NumberAnimation { duration: 100 } }

        Gradient {
            id: focusGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#EF2207" }
            GradientStop { position: 1.0; color: "#BA190E" }
        }
    }

    contentItem: Item {
        IconImage {
            id: icon
            source: UtilBridge.asset(root.iconName)
            width: root.iconWidth + (root.focused ? 5 : 0)
            height: width
            sourceSize: Qt.size(width, height)
            color: root.tint
            x: root.vertical ? (parent.width - width) / 2 : 0
            y: root.vertical ? 0 : (parent.height - height) / 2
            Behavior on width { NumberAnimation { duration: 100 } }
        }
        Text {
            x: root.vertical ? 0 : icon.width + 15
            y: root.vertical ? icon.height + 10 : (parent.height - height) / 2
            width: root.vertical ? parent.width : parent.width - x
            horizontalAlignment: root.vertical ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.label
            font: root.labelFont
            color: "white"
        }
    }
}
