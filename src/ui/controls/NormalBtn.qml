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
    property real btnWidth: 150
    property real btnHeight: 40
    property real radius: 4
    property color color: "transparent"
    property color borderColor: "transparent"
    property font font: AppFonts.titleMedium
    property color textColor: "white"
    readonly property bool hovered: hover.hovered

    signal tapped()

    implicitWidth: btnWidth + 10
    implicitHeight: btnHeight + 10

    Rectangle {
        id: box
        anchors.fill: parent
        anchors.margins: 5
        radius: root.radius
        color: root.color
        border.width: 1
        border.color: root.borderColor
        gradient: root.hovered ? hoverGradient : null

        Gradient {
            id: hoverGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#EF4907" }
            GradientStop { position: 1.0; color: "#BA280E" }
        }

        Row {
            anchors.fill: parent
            Item {
                width: leadingLoader.item ? leadingLoader.item.width : 10
                height: parent.height
                Loader { id: leadingLoader; anchors.centerIn: parent; sourceComponent: root.leading }
            }
            MarqueeText {
                width: parent.width - x - trailingBox.width
                height: parent.height
                text: root.text
                font: root.font
                color: root.textColor
            }
            Item {
                id: trailingBox
                width: trailingLoader.item ? trailingLoader.item.width : 10
                height: parent.height
                Loader { id: trailingLoader; anchors.centerIn: parent; sourceComponent: root.trailing }
            }
        }
    }

    HoverHandler { id: hover }
    TapHandler { onTapped: root.tapped() }
}
