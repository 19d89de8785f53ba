import QtQuick
import Vexora

// An Image with its corners cut round at `radius`. The shader samples the Image's own texture,
// so no picture is drawn twice or into an offscreen layer of its own (a grid holds thousands).
// Qt Quick's software renderer has no shaders: there the picture keeps square corners.
Item {
    id: root

    property alias source: image.source
    property alias sourceSize: image.sourceSize
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous
    property alias cache: image.cache
    readonly property alias status: image.status
    property real radius: 0

    readonly property bool rounded: radius > 0 && GraphicsInfo.shaderType === GraphicsInfo.RhiShader

    Image {
        id: image
        anchors.fill: parent
        visible: !root.rounded
    }
    ShaderEffect {
        anchors.fill: parent
        visible: root.rounded && image.status === Image.Ready
        readonly property Image source: image
        readonly property size itemSize: Qt.size(width, height)
        readonly property size paintedSize: Qt.size(image.paintedWidth, image.paintedHeight)
        readonly property real radius: Math.min(root.radius, width / 2, height / 2)
        fragmentShader: "qrc:/shaders/rounded_image.frag.qsb"
    }
}
