import QtQuick
import Vexora

// Shown by the player when a stream fails.
Image {
    source: UtilBridge.asset("no_signal.svg")
    sourceSize: Qt.size(width, height)
    fillMode: Image.PreserveAspectFit
}
