import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// Flat arrow-back button; Enter and Space press it while it has focus.
AbstractButton {
    id: root

    implicitWidth: Theme.backButtonSize
    implicitHeight: Theme.backButtonSize
    padding: Theme.spaceSm
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.name: qsTrId("back")
    Accessible.onPressAction: clicked()

    background: Rectangle {
        radius: width / 2
        color: root.hovered || root.activeFocus ? Theme.fillStrong : "transparent"
    }
    contentItem: IconImage {
        source: UtilBridge.asset("arrow_back.svg")
        sourceSize: Qt.size(Theme.icon2xl, Theme.icon2xl)
        color: Theme.textPrimary
    }
    hoverEnabled: true
}
