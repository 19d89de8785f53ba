import QtQuick
import Vexora

// The logo on grey where a content picture is missing.
Rectangle {
    id: root

    property real padding: 0

    color: "#9BB4B0B0"

    Image {
        anchors.fill: parent
        anchors.margins: root.padding
        source: UtilBridge.asset("logo.svg")
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
}
