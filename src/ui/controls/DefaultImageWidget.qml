import QtQuick
import Vexora

// An asset picture on a background: the placeholder and error picture of network posters.
Rectangle {
    id: root

    property string name: "def_image.svg"

    color: Theme.scrimSoft

    RoundedImage {
        anchors.fill: parent
        radius: root.radius
        source: UtilBridge.asset(root.name)
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
    }
}
