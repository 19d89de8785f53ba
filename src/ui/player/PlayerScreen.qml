import QtQuick
import Vexora

// A movie or an episode full screen under the control layer, on an engine that lives exactly as
// long as the page.
FocusScope {
    id: root

    required property AppShell appShell
    required property int pageToken
    required property int contentType
    required property var content

    objectName: "playerScreen"

    PlayerScreenController {
        id: player
        appShell: root.appShell
        contentType: root.contentType
        content: root.content
        onCloseRequested: root.appShell.navigator.pop(root.pageToken)
    }

    BackgroundWidget {
        anchors.fill: parent
        backgroundAsset: "background.svg"
        showTitleBar: player.showFrame
        onCloseRequested: root.appShell.onExit()

        Rectangle {
            anchors.fill: parent
            color: Theme.background

            VideoSurface {
                id: surface
                objectName: "vodSurface"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                height: parent.height
                width: player.isAspect43 ? Math.min(parent.width, 1.33 * (root.Window.height > 0 ? root.Window.height : parent.height))
                                         : parent.width
                engine: player.engine
                subtitleVisible: player.subtitleEnabled
                subtitleSize: player.subtitleSize
                subtitleColor: player.subtitleColor
                subtitleBackgroundColor: player.subtitleBackground
                subtitlePadding: Theme.spaceXl

                PlayerControlBar {
                    id: controls
                    controller: overlay
                    surface: surface
                    focus: true
                }
            }
        }
    }

    PlayerControlBarController {
        id: overlay
        appShell: root.appShell
        engine: player.engine
        contentType: player.contentType
        contentId: player.contentId
        seriesId: player.seriesId
        title: player.title
        isPreview: false
        window: root.Window.window
        surface: surface
        onBackRequested: player.onBack()
        onSkipRequested: (forward, index) => player.onSkip(forward, index)
        onSubtitleSizeChosen: (size) => player.subtitleSize = size
        onAspectModeSwitched: (fourThree) => player.isAspect43 = fourThree
        onPictureModeSwitched: (on) => player.onPictureMode(on)
    }
}
