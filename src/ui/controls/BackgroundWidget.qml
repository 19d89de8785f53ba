import QtQuick
import Vexora

// Page frame of every full screen: background picture, the darkened network backdrop, the
// title bar (drag moves the window) and the page content below it.
Item {
    id: root

    default property alias content: contentArea.data
    property bool showTitleBar: true
    property url backdrop: ""
    property bool showBackground: true
    property string backgroundAsset: "bg_settings.svg"

    signal closeRequested()

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Image {
        anchors.fill: parent
        visible: root.showBackground
        source: UtilBridge.asset(root.backgroundAsset)
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectCrop
        // Drawing a window-sized picture takes long enough to hold up the page's first frame.
        asynchronous: true
    }

    Item {
        anchors.fill: parent
        visible: backdropImage.status === Image.Ready

        Image {
            id: backdropImage
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height
            source: root.backdrop
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
            asynchronous: true
        }
        // Darkens towards the bottom-left so text stays readable over any picture.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "black" }
                GradientStop { position: 0.3; color: Qt.rgba(0, 0, 0, 0.87) }
                GradientStop { position: 0.6; color: Qt.rgba(0, 0, 0, 0.45) }
                GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.26) }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.54) }
                GradientStop { position: 1.0; color: "black" }
            }
        }
    }

    Item {
        id: titleBar
        visible: root.showTitleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.showTitleBar ? 50 : 0

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.87)
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: UtilBridge.asset("logo.svg")
                height: 26
                width: 43
                sourceSize: Qt.size(43, 26)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Vexora 4K Player"
                color: "white"
                font.family: AppFonts.bodySmall.family
                font.pixelSize: 12
                font.bold: true
                font.letterSpacing: 0.7
            }
        }
        DragHandler {
            target: null
            onActiveChanged: if (active && root.Window.window) root.Window.window.startSystemMove()
        }
        WindowButtons {
            anchors.right: parent.right
            window: root.Window.window
            onCloseRequested: root.closeRequested()
        }
    }

    Item {
        id: contentArea
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
