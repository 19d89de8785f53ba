import QtQuick
import Vexora

// The splash screen's loading picture: the logo, a 30 px gap and the turning ring.
Column {
    id: root

    spacing: Theme.space3xl

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        source: UtilBridge.asset("logo.svg")
        height: Theme.splashLogoHeight
        width: Theme.splashLogoWidth
        sourceSize: Qt.size(Theme.splashLogoWidth, Theme.splashLogoHeight)
    }
    Image {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        source: UtilBridge.asset("loading.svg")
        width: Theme.splashRingSize
        height: Theme.splashRingSize
        sourceSize: Qt.size(Theme.splashRingSize, Theme.splashRingSize)
    }
    // The ring turns in ten steps a second rather than at the display's rate: without a GPU every
    // frame redraws the whole window, and the splash would take the processor from the start-up
    // work it is waiting for.
    Timer {
        interval: Theme.durationRingStep
        repeat: true
        running: root.visible
        onTriggered: ring.rotation = (ring.rotation + 30) % 360
    }
}
