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
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        source: UtilBridge.asset("loading.svg")
        width: 100
        height: 100
        sourceSize: Qt.size(100, 100)
    }
    // The ring turns in ten steps a second rather than at the display's rate: without a GPU every
    // frame redraws the whole window, and the splash would take the processor from the start-up
    // work it is waiting for.
    Timer {
        interval: 100
        repeat: true
        running: root.visible
        onTriggered: ring.rotation = (ring.rotation + 30) % 360
    }
}
