import QtQuick
import Vexora

// The splash screen's loading picture: the logo, a 30 px gap and the turning ring.
Column {
    id: root

    spacing: 30

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: UtilBridge.asset("logo.svg")
        height: 150
        width: 250
        sourceSize: Qt.size(250, 150)
    }
    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: UtilBridge.asset("loading.svg")
        width: 100
        height: 100
        sourceSize: Qt.size(100, 100)
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1200
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
