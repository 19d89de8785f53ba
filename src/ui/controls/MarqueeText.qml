import QtQuick
import Vexora

// A one-line text, centred (or at the start) when it fits and scrolling endlessly at 50 px per
// second when not.
Item {
    id: root

    required property string text
    property font font: AppFonts.bodyLarge
    property color color: Theme.textPrimary
    property bool centred: true
    readonly property bool overflows: label.implicitWidth > width

    clip: true

    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        x: root.overflows || !root.centred ? 0 : (root.width - implicitWidth) / 2
        text: root.text
        // Texts from the network are shown as they are, never as markup.
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: root.font
        color: root.color

        NumberAnimation on x {
            running: root.overflows && root.visible
            loops: Animation.Infinite
            from: root.width
            to: -label.implicitWidth
            duration: Math.max(1, (root.width + label.implicitWidth) * 1000 / Theme.marqueeSpeed)
        }
    }
}
