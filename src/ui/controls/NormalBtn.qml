pragma ComponentBehavior: Bound
import QtQuick
import Vexora

// Text button: a centred label that scrolls sideways when it does not fit, and the red gradient
// under the pointer. The keyboard look comes from the owner passing another colour.
Item {
    id: root

    required property string text
    property Component leading: null
    property Component trailing: null
    property real btnWidth: Theme.buttonWidthS
    property real btnHeight: Theme.controlHeightS
    property real radius: Theme.radiusS
    property color color: "transparent"
    property color borderColor: "transparent"
    property font font: AppFonts.titleMedium
    property color textColor: Theme.textPrimary
    readonly property bool hovered: hover.hovered

    signal tapped()

    implicitWidth: btnWidth + Theme.spaceM
    implicitHeight: btnHeight + Theme.spaceM

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: tapped()

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: Theme.spaceXs
        radius: root.radius
        color: root.color
        border.width: 1
        border.color: root.borderColor
        gradient: root.hovered ? hoverGradient : null

        Gradient {
            id: hoverGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accentLight }
            GradientStop { position: 1.0; color: Theme.accentDark }
        }

        Row {
            anchors.fill: parent
            Item {
                id: leadingBox
                width: leadingLoader.item ? leadingLoader.item.width : Theme.spaceM
                height: parent.height
                Loader { id: leadingLoader; anchors.centerIn: parent; sourceComponent: root.leading }
            }
            MarqueeText {
                // Not from its own x: a row laid out from the right places it after knowing its width.
                width: parent.width - leadingBox.width - trailingBox.width
                height: parent.height
                text: root.text
                font: root.font
                color: root.textColor
            }
            Item {
                id: trailingBox
                width: trailingLoader.item ? trailingLoader.item.width : Theme.spaceM
                height: parent.height
                Loader { id: trailingLoader; anchors.centerIn: parent; sourceComponent: root.trailing }
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: root.tapped() }
}
