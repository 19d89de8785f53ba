import QtQuick
import Vexora

// "Live" on a red label.
Rectangle {
    implicitWidth: label.implicitWidth + Theme.spaceL
    implicitHeight: label.implicitHeight + Theme.spaceS
    radius: Theme.radiusM
    color: Theme.accent

    Text {
        id: label
        anchors.centerIn: parent
        text: "Live"
        color: Theme.textPrimary
        font: AppFonts.titleSmall
    }
}
