import QtQuick
import Vexora

// A movie of a cast member: the poster with the title on a dark strip at the bottom; a white
// border and the whole card when selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string title
    required property string icon
    property real itemWidth: 150
    property real itemHeight: 200
    property bool selected: false
    property bool large: false

    signal hoverEntered()
    signal clicked()

    width: itemWidth + 10
    height: itemHeight + 10

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: root.selected ? "white" : Qt.rgba(0, 0, 0, 0.26)
    }
    Item {
        anchors.fill: parent
        anchors.margins: root.selected ? 2 : 5
        clip: true

        NetworkPicture {
            anchors.fill: parent
            // Only network addresses: a relative text would resolve inside the program.
            source: root.icon
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.large ? 50 : 45
            color: Qt.rgba(0, 0, 0, 0.45)
            Text {
                anchors.fill: parent
                anchors.margins: 4
                text: root.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: "white"
                font.family: AppFonts.bodyMedium.family
                font.pixelSize: root.large ? 15 : 13
            }
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
