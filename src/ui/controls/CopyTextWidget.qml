import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// A right-aligned text with a small copy button; the copy is confirmed by a toast when given.
Row {
    id: root

    required property string text
    required property DialogService dialogs
    property real gap: 0
    property string toastText: ""
    property font font: AppFonts.bodyLarge

    spacing: Theme.spaceS

    Item { width: root.gap; height: 1 }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: Theme.textPrimary
        font: root.font
        horizontalAlignment: Text.AlignRight
    }
    AbstractButton {
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: Theme.copyButtonSize
        implicitHeight: Theme.copyButtonSize
        padding: Theme.space2xs
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: root.dialogs.copyText(root.text, root.toastText)
        Accessible.name: qsTrId("copy")
        Accessible.description: root.text
        Accessible.onPressAction: clicked()
        contentItem: IconImage {
            source: UtilBridge.asset("copy.svg")
            sourceSize: Qt.size(Theme.iconXs, Theme.iconXs)
            color: Theme.textSecondary
        }
    }
}
