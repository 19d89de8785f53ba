import QtQuick
import Vexora

// A picture from the network (cached on disk by the app's HTTP clients), with the placeholder
// while it loads and the error picture when it fails or there is no address. Only network
// addresses load: the address is kept as text so nothing resolves it against the program's files.
Item {
    id: root

    required property string source
    property int fillMode: Image.PreserveAspectCrop
    // The Image status of the picture, for owners that draw something else until it is ready.
    readonly property int status: picture.status
    // Asset pictures shown while loading and when there is no picture.
    property string placeholder: "def_image.svg"
    property string errorPicture: "err_image.svg"
    // The corners' radius, the same as the frame drawn around the picture.
    property real radius: 0

    RoundedImage {
        id: picture
        radius: root.radius
        anchors.fill: parent
        source: UtilBridge.networkAddress(root.source)
        fillMode: root.fillMode
        // Decoded at the size it is shown, not at the size the server sends: a grid of full
        // size posters would hold hundreds of megabytes.
        sourceSize: Qt.size(Math.ceil(root.width), Math.ceil(root.height))
        asynchronous: true
        cache: true
    }
    DefaultImageWidget {
        anchors.fill: parent
        radius: root.radius
        visible: picture.status !== Image.Ready
        name: picture.status === Image.Loading ? root.placeholder : root.errorPicture
    }
}
