import QtQuick
import Vexora

// A cast member in the movie detail page's row: the photo over the name, a white border when
// selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string name
    required property string icon
    property bool selected: false
    property bool large: false

    signal hoverEntered()
    signal clicked()

    implicitHeight: large ? 180 : 150
    implicitWidth: implicitHeight * 0.75

    Rectangle {
        id: frame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: parent.height - label.height - 4
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.3)
        border.width: 2
        border.color: root.selected ? "white" : "transparent"

        NetworkPicture {
            anchors.fill: parent
            anchors.margins: 2
            // Only network addresses: a relative text would resolve inside the program.
            source: root.icon
            placeholder: "default_user.svg"
            errorPicture: "default_user.svg"
        }
    }
    Text {
        id: label
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.large ? 40 : 34
        text: root.name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: "white"
        font.family: AppFonts.bodyMedium.family
        font.pixelSize: root.large ? 15 : 13
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
