import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// A right-aligned text with a small copy button; the copy is confirmed by a toast when given.
Row {
    id: root

    required property string text
    property real gap: 0
    property string toastText: ""
    property font font: AppFonts.bodyLarge

    spacing: 6

    Item { width: root.gap; height: 1 }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: "white"
        font: root.font
        horizontalAlignment: Text.AlignRight
    }
    AbstractButton {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 21
        implicitHeight: 21
        padding: 3
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: DialogService.copyText(root.text, root.toastText)
        contentItem: IconImage {
            source: UtilBridge.asset("copy.svg")
            sourceSize: Qt.size(15, 15)
            color: Qt.rgba(1, 1, 1, 0.7)
        }
    }
}
