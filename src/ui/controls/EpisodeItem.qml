import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// An episode tile: its picture (the series poster until it loads, or when it cannot), the resume
// bar, the watched mark, then the label, the length in minutes, the title and the overview.
// The pointer and the keyboard selection light the border; a press plays the episode.
AbstractButton {
    id: root

    required property string label
    required property string title
    required property string overview
    required property string picture
    required property string poster
    required property int minutes
    required property real progress
    required property bool watched
    property bool selected: false
    property bool focused: false

    readonly property bool lit: selected || focused || hovered

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitWidth: Theme.rowWidth
    implicitHeight: implicitWidth / 1.2
    padding: Theme.spaceS

    Accessible.name: title.length > 0 ? title : label
    Accessible.description: label + ", " + minutesText.text
    Accessible.selected: selected
    // Lit by the keys the page keeps: a screen reader follows it as the focus.
    Accessible.focused: focused
    Accessible.onPressAction: clicked()

    // Only network addresses: a panel's relative text would resolve inside the program.
    background: Rectangle {
        radius: Theme.radiusL
        color: root.focused ? Theme.fillStrong : "transparent"
    }

    contentItem: Column {
        spacing: Theme.spaceXs

        Item {
            id: frame
            width: parent.width
            height: parent.height - info.height - parent.spacing

            NetworkPicture {
                anchors.fill: parent
                anchors.margins: Theme.space2xs
                radius: Theme.radiusL - Theme.space2xs
                source: root.poster
            }
            NetworkPicture {
                id: still
                anchors.fill: parent
                anchors.margins: Theme.space2xs
                radius: Theme.radiusL - Theme.space2xs
                source: root.picture
                opacity: status === Image.Ready ? 1 : 0
            }
            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusL
                color: "transparent"
                border.width: Theme.borderFocus
                border.color: root.lit ? Theme.textPrimary : Theme.track
            }
            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Theme.space2xs
                height: Theme.progressHeight
                width: Math.min(parent.width - Theme.spaceXs, Math.max(0, root.progress) * Theme.episodeProgressSpan)
                color: Theme.accent
            }
            IconImage {
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: Theme.spaceSm
                visible: root.watched
                source: UtilBridge.asset("check_on.svg")
                sourceSize: Qt.size(Theme.iconM, Theme.iconM)
                color: Theme.textPrimary
            }
        }

        Column {
            id: info
            width: parent.width
            spacing: Theme.space2xs

            Row {
                spacing: Theme.spaceSm
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: labelText.implicitWidth + Theme.spaceMl
                    height: labelText.implicitHeight + Theme.spaceXs
                    radius: Theme.radiusS
                    color: Theme.fillSubtle
                    Text {
                        id: labelText
                        anchors.centerIn: parent
                        text: root.label
                        color: Theme.textPrimary
                        font: AppFonts.bodySmall
                    }
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.dotSize
                    height: Theme.dotSize
                    radius: width / 2
                    color: Theme.textMuted
                }
                Text {
                    id: minutesText
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.minutes + " Min"
                    color: Theme.textMuted
                    font: AppFonts.bodySmall
                }
            }
            Text {
                width: parent.width
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                font: AppFonts.bodyMedium
            }
            Text {
                width: parent.width
                text: root.overview
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: Theme.textHint
                font: AppFonts.bodySmall
            }
        }
    }
}
