import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// A channel row: number, logo, archive clock, title, favourite heart or the playing mark.
// Enter and Space press it like a tap.
AbstractButton {
    id: root

    required property int number
    required property string title
    required property string logo
    required property bool liked
    required property bool archived
    required property bool isPlaying
    required property bool showArchiveIcon

    implicitHeight: 50
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: 8
        border.width: root.hovered || root.activeFocus ? 1 : 0
        border.color: Qt.rgba(1, 1, 1, 0.1)
        gradient: root.hovered || root.activeFocus ? lit : null
        color: "transparent"
        Gradient {
            id: lit
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "#2F0502" }
            GradientStop { position: 1.0; color: "#181818" }
        }
    }

    contentItem: Item {
        Row {
            id: lead
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                text: root.number
                color: Qt.rgba(1, 1, 1, 0.6)
                font.pixelSize: 18
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 25
                height: 20
                Image {
                    id: logo
                    anchors.fill: parent
                    // Only network addresses: a panel's relative text would resolve inside the program.
                    source: UtilBridge.networkAddress(root.logo)
                    sourceSize: Qt.size(50, 40)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                Image {
                    anchors.fill: parent
                    visible: logo.status !== Image.Ready
                    source: UtilBridge.asset("channel_logo.svg")
                    sourceSize: Qt.size(25, 20)
                }
            }
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showArchiveIcon && root.archived
                source: UtilBridge.asset("clock.svg")
                sourceSize: Qt.size(15, 15)
                color: "white"
            }
        }
        Item {
            anchors.left: lead.right
            anchors.leftMargin: 10
            anchors.right: trail.left
            anchors.rightMargin: 10
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            MarqueeText {
                anchors.fill: parent
                visible: root.isPlaying || root.hovered
                centred: false
                text: root.title
                font.pixelSize: 17
            }
            Text {
                anchors.fill: parent
                visible: !(root.isPlaying || root.hovered)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.title
                color: "white"
                font.pixelSize: 17
            }
        }
        Item {
            id: trail
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            IconImage {
                anchors.centerIn: parent
                visible: root.liked && !root.isPlaying
                source: UtilBridge.asset("favorite.svg")
                sourceSize: Qt.size(20, 20)
                color: "#E2231A"
            }
            IconImage {
                anchors.centerIn: parent
                visible: root.isPlaying
                source: UtilBridge.asset("streaming.svg")
                sourceSize: Qt.size(30, 30)
                color: "#E2231A"
            }
        }
    }
}
