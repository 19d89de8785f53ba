import QtQuick
import Vexora

// A category row of the browsing screens: the name (or the label of a pseudo category), how many
// items it holds and, while selected, a red bar at the end. A tap chooses it, after the PIN when
// the name is adult. Keyboard focus only changes its look; what Enter does is the screen's.
Item {
    id: root

    required property string categoryId
    required property string title
    required property int count
    property bool selected: false
    required property ParentalControl parental
    readonly property bool hovered: hover.hovered
    readonly property bool highlighted: activeFocus || hovered
    readonly property string label: {
        const textId = UtilBridge.pseudoCategoryTextId(categoryId)
        return textId ? qsTrId(textId) : title
    }
    readonly property font nameFont: Qt.font({
        family: AppFonts.bodyLarge.family,
        pixelSize: Theme.fontSizeL,
        weight: selected ? Font.Bold : Font.Medium
    })

    signal chosen()

    // What a tap does: the row, after the PIN when the name is adult.
    function choose() {
        root.parental.openIfAllowed([root.title], () => root.chosen())
    }

    implicitWidth: Theme.rowWidth
    implicitHeight: Theme.controlHeight
    activeFocusOnTab: true

    Accessible.role: Accessible.ListItem
    Accessible.name: label
    Accessible.description: count
    Accessible.selected: selected
    Accessible.onPressAction: choose()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        border.width: 1
        border.color: root.highlighted ? Theme.fillSubtle : "transparent"
        color: "transparent"
        gradient: root.highlighted ? highlight : null

        Gradient {
            id: highlight
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accentShade }
            GradientStop { position: 1.0; color: Theme.surface }
        }
    }

    Item {
        id: name
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceL
        anchors.right: countText.left
        anchors.rightMargin: Theme.spaceXl
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        readonly property bool scrolling: root.selected || root.hovered

        Text {
            anchors.fill: parent
            visible: !name.scrolling
            verticalAlignment: Text.AlignVCenter
            text: root.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: root.nameFont
            color: root.selected ? Theme.textPrimary : Theme.textMuted
        }
        MarqueeText {
            anchors.fill: parent
            visible: name.scrolling
            centred: false
            text: root.label
            font: root.nameFont
            color: root.selected ? Theme.textPrimary : Theme.textMuted
        }
    }

    Text {
        id: countText
        anchors.right: bar.visible ? bar.left : parent.right
        anchors.rightMargin: Theme.spaceL
        anchors.verticalCenter: parent.verticalCenter
        text: root.count
        font: root.nameFont
        color: root.selected ? Theme.textPrimary : Theme.textMuted
    }

    Rectangle {
        id: bar
        objectName: "selectedBar"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        visible: root.selected
        width: Theme.categoryMarkWidth
        height: Theme.categoryMarkHeight
        radius: Theme.radiusS
        color: Theme.accent
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.choose()
    }
}
