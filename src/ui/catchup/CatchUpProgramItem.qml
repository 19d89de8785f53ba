import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// A programme tile of the catch-up screen: title, duration, start and stop. The pointer resting
// on it selects it; a tap (or Enter while it has the keys) plays it.
AbstractButton {
    id: root

    required property var tile
    property bool selected: false

    signal pointed()

    hoverEnabled: true
    // The grid moves the keys; Tab is the pane's, which gives them to the menu.
    focusPolicy: Qt.ClickFocus
    padding: Theme.spaceM
    onHoveredChanged: if (hovered) pointed()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: tile.title || ""
    Accessible.description: [tile.start || "", tile.stop || "", tile.duration || ""].filter(part => part.length > 0)
                                                                                  .join(", ")
    Accessible.selected: selected
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.radiusXl
        border.width: 1
        border.color: root.selected ? Theme.textPrimary : Theme.fillSubtle
        color: root.selected ? "transparent" : Theme.fillFaint
        gradient: root.selected ? lit : null
        Gradient {
            id: lit
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accentShade }
            GradientStop { position: 1.0; color: Theme.surface }
        }
    }

    contentItem: Column {
        spacing: Theme.spaceXs
        Item {
            width: parent.width
            height: Theme.programRowHeight
            MarqueeText {
                anchors.fill: parent
                visible: root.selected
                text: root.tile.title || ""
                centred: false
            }
            Text {
                anchors.fill: parent
                visible: !root.selected
                verticalAlignment: Text.AlignVCenter
                text: root.tile.title || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeL
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.fillStrong
        }
        Row {
            spacing: Theme.spaceS
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                source: UtilBridge.asset("clock.svg")
                sourceSize: Qt.size(Theme.iconSm, Theme.iconSm)
                color: Theme.textSecondary
            }
            Text {
                text: root.tile.duration || ""
                color: Theme.textSecondary
                font.pixelSize: Theme.fontSizeXs
            }
        }
        Text {
            text: root.tile.start || ""
            color: Theme.info
            font.pixelSize: Theme.fontSizeSm
        }
        Text {
            text: root.tile.stop || ""
            color: Theme.danger
            font.pixelSize: Theme.fontSizeSm
        }
    }
}
