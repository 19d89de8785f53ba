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
                GradientStop { position: 0.0; color: Theme.background }
                GradientStop { position: 0.3; color: Theme.scrim }
                GradientStop { position: 0.6; color: Theme.scrimSoft }
                GradientStop { position: 1.0; color: Theme.scrimFaint }
            }
        }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "transparent" }
                GradientStop { position: 0.55; color: Theme.scrimMedium }
                GradientStop { position: 1.0; color: Theme.background }
            }
        }
    }

    // The title bar stays as the desktop draws window frames, whatever the language; the page
    // content follows the window's direction.
    Item {
        id: titleBar
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        visible: root.showTitleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: root.showTitleBar ? Theme.controlHeight : 0

        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceL
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceM
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: UtilBridge.asset("logo.svg")
                height: Theme.titleBarLogoHeight
                width: Theme.titleBarLogoWidth
                sourceSize: Qt.size(Theme.titleBarLogoWidth, Theme.titleBarLogoHeight)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Vexora 4K Player"
                color: Theme.textPrimary
                font.family: AppFonts.bodySmall.family
                font.pixelSize: Theme.fontSize2xs
                font.bold: true
                font.letterSpacing: Theme.letterSpacingTitleBar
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
