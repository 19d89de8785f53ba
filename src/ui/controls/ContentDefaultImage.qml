import QtQuick
import Vexora

// The logo on grey where a content picture is missing.
Rectangle {
    id: root

    property real padding: 0

    color: Theme.placeholder

    Image {
        anchors.fill: parent
        anchors.margins: root.padding
        source: UtilBridge.asset("logo.svg")
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
}
