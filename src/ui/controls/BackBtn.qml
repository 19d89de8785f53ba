import QtQuick
import Vexora
import QtQuick.Controls
import QtQuick.Controls.impl

// Flat arrow-back button; Enter and Space press it while it has focus.
AbstractButton {
    id: root

    implicitWidth: 51
    implicitHeight: 51
    padding: 8
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: width / 2
        color: root.hovered || root.activeFocus ? Qt.rgba(1, 1, 1, 0.12) : "transparent"
    }
    contentItem: IconImage {
        source: UtilBridge.asset("arrow_back.svg")
        sourceSize: Qt.size(35, 35)
        color: "white"
    }
    hoverEnabled: true
}
