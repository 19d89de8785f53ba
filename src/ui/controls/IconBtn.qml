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
    property real iconWidth: Theme.icon3xl
    property font labelFont: AppFonts.titleMedium
    property bool vertical: false
    property bool focused: false
    property real innerPadding: Theme.spaceL
    property color tint: "transparent"

    signal hoverReported(bool entered)

    hoverEnabled: true
    onHoveredChanged: hoverReported(hovered)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: label
    Accessible.onPressAction: clicked()

    padding: innerPadding
    implicitWidth: Theme.tileWidth
    implicitHeight: vertical ? Theme.iconButtonHeightVertical : Theme.iconButtonHeight

    background: Rectangle {
        anchors.fill: parent
        anchors.margins: root.focused ? 0 : Theme.spaceXs
        radius: Theme.radiusL
        border.width: Theme.borderFocus
        border.color: root.focused ? Theme.focusRing : Theme.fillStrong
        color: "transparent"
        gradient: root.focused ? focusGradient : null
        Behavior on anchors.margins { NumberAnimation { duration: Theme.durationFast } }

        Gradient {
            id: focusGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accent }
            GradientStop { position: 1.0; color: Theme.accentDark }
        }
    }

    contentItem: Item {
        IconImage {
            id: icon
            source: UtilBridge.asset(root.iconName)
            width: root.iconWidth + (root.focused ? Theme.spaceXs : 0)
            height: width
            sourceSize: Qt.size(width, height)
            color: root.tint
            // Placed by x, which layout mirroring leaves alone: the icon goes to the reading start.
            x: root.vertical ? (parent.width - width) / 2 : (root.LayoutMirroring.enabled ? parent.width - width : 0)
            y: root.vertical ? 0 : (parent.height - height) / 2
            Behavior on width { NumberAnimation { duration: Theme.durationFast } }
        }
        Text {
            x: root.vertical || root.LayoutMirroring.enabled ? 0 : icon.width + Theme.spaceL
            y: root.vertical ? icon.height + Theme.spaceM : (parent.height - height) / 2
            width: root.vertical ? parent.width : parent.width - icon.width - Theme.spaceL
            horizontalAlignment: root.vertical ? Text.AlignHCenter : Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            text: root.label
            font: root.labelFont
            color: Theme.textPrimary
        }
    }
}
