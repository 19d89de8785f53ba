import QtQuick
import Vexora

// Content of the parental-control dialog. Unfinished: the PIN entry arrives with parental
// control; until then the dialog says so and never unlocks anything.
Item {
    Text {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        color: Qt.rgba(1, 1, 1, 0.6)
        font: AppFonts.bodyLarge
        text: "PIN entry is not available yet."
    }
}
