import QtQuick
import Vexora

// A channel's picture on black with the control layer over it; the same item serves as the
// small preview and, with isPreview off, as the full-screen player.
Item {
    id: root

    required property ChannelPlayerController player
    required property bool isPreview
    // Where typed channel numbers go; none where the player cannot change channels.
    property NumberDialer dialer: null
    readonly property PlayerControlBarController overlay: overlayController

    signal pictureModeSwitched(bool on)

    function takeKeys() {
        controls.forceActiveFocus()
    }

    // The digits the control layer leaves climb here.
    Keys.onPressed: (event) => {
        if (root.dialer)
            root.dialer.takeDigit(event)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    VideoSurface {
        id: surface
        objectName: "channelSurface"
        visible: root.player.isVisible
        anchors.centerIn: parent
        height: parent.height
        width: root.player.isAspect43 ? Math.min(parent.width, 1.33 * (root.Window.height > 0 ? root.Window.height : parent.height))
                                      : parent.width
        engine: root.player.engine
        subtitleVisible: root.player.subtitleEnabled
        subtitleSize: root.player.subtitleSize
        subtitleColor: root.player.subtitleColor
        subtitleBackgroundColor: root.player.subtitleBackground
        subtitlePadding: Theme.spaceL

        PlayerControlBar {
            id: controls
            controller: overlayController
            surface: surface
        }
    }

    PlayerControlBarController {
        id: overlayController
        appShell: root.player.appShell
        engine: root.player.engine
        contentType: root.player.contentType
        channel: root.player.channel
        isPreview: root.isPreview
        active: root.player.shouldPlay
        window: root.Window.window
        surface: surface
        onBackRequested: root.player.onBack()
        onSkipRequested: (forward, index) => root.player.onSkip(forward)
        onReloadRequested: root.player.onReload()
        onSubtitleSizeChosen: (size) => root.player.subtitleSize = size
        onAspectModeSwitched: (fourThree) => root.player.isAspect43 = fourThree
        onPictureModeSwitched: (on) => root.pictureModeSwitched(on)
    }
}
