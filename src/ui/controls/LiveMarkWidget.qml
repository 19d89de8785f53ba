import QtQuick
import Vexora

// "Live" on a red label.
Rectangle {
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: 6
    color: "#E2231A"

    Text {
        id: label
        anchors.centerIn: parent
        text: "Live"
        color: "white"
        font: AppFonts.titleSmall
    }
}
