import QtQuick
import Vexora

// A movie or series among the search results: the poster over the title with its rating badge;
// a white border when selected. Pointer entry reports the hover, a tap the click.
Item {
    id: root

    required property string title
    required property string icon
    required property var rating
    required property bool liked
    property bool selected: false

    signal hoverEntered()
    signal clicked()

    implicitWidth: 200
    implicitHeight: 320

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "transparent"
        border.width: 2
        border.color: root.selected ? "white" : "transparent"
    }
    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4

        NetworkPicture {
            width: parent.width
            height: root.height - 100
            // Only network addresses: a panel's relative text would resolve inside the program.
            source: root.icon
        }
        Item {
            width: parent.width
            height: 26
            MarqueeText {
                anchors.fill: parent
                visible: root.selected
                text: root.title
                centred: false
                font.family: AppFonts.titleMedium.family
                font.pixelSize: 17
                font.bold: true
            }
            Text {
                anchors.fill: parent
                visible: !root.selected
                text: root.title
                textFormat: Text.PlainText
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                color: "white"
                font.family: AppFonts.titleMedium.family
                font.pixelSize: 17
                font.bold: true
            }
        }
        LikedWatchdWidget {
            width: parent.width
            rating: root.rating
            liked: root.liked
        }
    }

    HoverHandler {
        onHoveredChanged: if (hovered) root.hoverEntered()
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
