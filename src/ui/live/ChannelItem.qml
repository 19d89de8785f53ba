import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// A channel row: number, logo, archive clock, the mark of a channel that failed to play in this
// session, title, favourite heart or the playing mark.
// Enter and Space press it like a tap.
AbstractButton {
    id: root

    required property string number
    required property string title
    required property string logo
    required property bool liked
    required property bool archived
    required property bool isPlaying
    required property bool showArchiveIcon
    property bool failed: false
    // The programme on air, where the owner knows it.
    property string onAir: ""

    implicitHeight: Theme.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // The number and what the row marks: the programme on air, the favourite, a failed start.
    Accessible.name: title.length > 0 ? title : number
    Accessible.description: [number, onAir, liked ? qsTrId("favorite") : "", failed ? qsTrId("channel_failed") : ""]
                                .filter(part => part.length > 0).join(", ")
    Accessible.selected: isPlaying
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: Theme.radiusL
        border.width: root.hovered || root.activeFocus ? 1 : 0
        border.color: Theme.fillSubtle
        gradient: root.hovered || root.activeFocus ? lit : null
        color: "transparent"
        Gradient {
            id: lit
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.accentShade }
            GradientStop { position: 1.0; color: Theme.surface }
        }
    }

    contentItem: Item {
        Row {
            id: lead
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceM
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.channelNumberWidth
                text: root.number
                elide: Text.ElideRight
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeL
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconMl
                height: Theme.iconSm
                Image {
                    id: logo
                    anchors.fill: parent
                    // Only network addresses: a panel's relative text would resolve inside the program.
                    source: UtilBridge.networkAddress(root.logo)
                    sourceSize: Qt.size(Theme.channelLogoWidth, Theme.channelLogoHeight)
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    visible: status === Image.Ready
                }
                Image {
                    anchors.fill: parent
                    visible: logo.status !== Image.Ready
                    source: UtilBridge.asset("channel_logo.svg")
                    sourceSize: Qt.size(Theme.iconMl, Theme.iconSm)
                }
            }
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showArchiveIcon && root.archived
                source: UtilBridge.asset("clock.svg")
                sourceSize: Qt.size(Theme.iconXs, Theme.iconXs)
                color: Theme.textPrimary
            }
            Rectangle {
                objectName: "failedMark"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.failed
                width: Theme.iconXs
                height: Theme.iconXs
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.textMuted
                Accessible.role: Accessible.Indicator
                Accessible.name: qsTrId("channel_failed")
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    color: Theme.textMuted
                    font.pixelSize: parent.height - 4
                    font.bold: true
                }
            }
        }
        Item {
            anchors.left: lead.right
            anchors.leftMargin: Theme.spaceM
            anchors.right: trail.left
            anchors.rightMargin: Theme.spaceM
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            MarqueeText {
                anchors.fill: parent
                visible: root.isPlaying || root.hovered
                centred: false
                text: root.title
                font.pixelSize: Theme.fontSizeMl
            }
            Text {
                anchors.fill: parent
                visible: !(root.isPlaying || root.hovered)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: root.title
                color: Theme.textPrimary
                font.pixelSize: Theme.fontSizeMl
            }
        }
        Item {
            id: trail
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceM
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconL
            height: Theme.iconL
            IconImage {
                anchors.centerIn: parent
                visible: root.liked && !root.isPlaying
                source: UtilBridge.asset("favorite.svg")
                sourceSize: Qt.size(Theme.iconSm, Theme.iconSm)
                color: Theme.accent
            }
            IconImage {
                anchors.centerIn: parent
                visible: root.isPlaying
                source: UtilBridge.asset("streaming.svg")
                sourceSize: Qt.size(Theme.iconL, Theme.iconL)
                color: Theme.accent
            }
        }
    }
}
