pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Vexora

// The control layer over a player's picture: status, bars, side panel, track chooser and the
// picture-in-picture frame. Its rules live in the controller; this file only draws them.
Item {
    id: root

    required property PlayerControlBarController controller
    required property VideoSurface surface
    readonly property MediaEngine engine: controller.engine
    readonly property bool barsShown: !controller.isPreview && controller.controlsVisible
                                      && !controller.isPictureMode

    anchors.fill: parent
    focus: !controller.isPreview

    // The picture that takes the keys: what plays, and why nothing does.
    Accessible.role: Accessible.Canvas
    Accessible.name: controller.title.length > 0 ? controller.title : controller.channelTitle
    Accessible.description: controller.noSignal && controller.failureTextId !== "" ? qsTrId(controller.failureTextId)
                                                                                    : (controller.currentProgram.title ?? "")

    Keys.onPressed: (event) => {
        if (event.isAutoRepeat && event.key !== Qt.Key_Left && event.key !== Qt.Key_Right)
            return
        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Menu) {
            root.controller.onHover()
            if (event.key === Qt.Key_Menu)
                root.controller.sidePanelOpen = true
            else if (root.controller.isPictureMode)
                pipOutButton.forceActiveFocus()
            else if (root.barsShown)
                playButton.forceActiveFocus()
            event.accepted = true
            return
        }
        event.accepted = root.controller.handleKeyboard(event.key)
    }

    // Whether a popup over the picture (a question, the episode strip, the track chooser) holds
    // the keys: the bars going away must not take them from it.
    function keysInPopup() {
        for (let item = root.Window.activeFocusItem; item; item = item.parent)
            if (item === root.Overlay.overlay)
                return true
        return false
    }

    Connections {
        target: root.controller
        // Keys go back to the player itself once its buttons are gone.
        function onControlsVisibleChanged() {
            if (!root.controller.controlsVisible && !root.controller.isPreview && !root.keysInPopup())
                root.forceActiveFocus()
        }
        function onSidePanelOpenChanged() {
            if (root.controller.sidePanelOpen)
                sidePanel.forceActiveFocus()
            else if (!root.controller.isPreview)
                root.forceActiveFocus()
        }
    }

    component BarButton: AbstractButton {
        id: button
        property string iconName
        // What the icon means.
        required property string label
        property real iconSize: Theme.icon3xl
        implicitWidth: iconSize + Theme.spaceL
        implicitHeight: iconSize + Theme.spaceL
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.name: label
        Accessible.onPressAction: clicked()
        background: Rectangle {
            radius: width / 2
            color: button.activeFocus ? Theme.accentTranslucent
                 : button.hovered ? Theme.fillStrong : "transparent"
        }
        contentItem: IconImage {
            source: UtilBridge.asset(button.iconName)
            sourceSize: Qt.size(button.iconSize, button.iconSize)
            color: Theme.textPrimary
        }
    }

    component ProgramInfo: Row {
        id: info
        required property var program
        property bool isLeft: true
        readonly property bool onAir: program.onAir === true
        spacing: Theme.spaceSm
        layoutDirection: isLeft ? Qt.LeftToRight : Qt.RightToLeft
        visible: program.title !== undefined
        LiveMarkWidget { visible: info.onAir; anchors.verticalCenter: parent.verticalCenter }
        Text {
            visible: info.onAir && info.isLeft && root.controller.resolution !== ""
            text: root.controller.resolution
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeMl
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            width: Math.min(implicitWidth, Theme.playerNoticeMaxWidth)
            elide: Text.ElideRight
            text: (info.program.start ?? "") + "   " + (info.program.title ?? "")
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeMl
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // Buffering spinner and no-signal picture, under the bars.
    Item {
        anchors.fill: parent
        LoadingWidget {
            anchors.centerIn: parent
            size: Theme.spinnerSize
            visible: root.controller.showsSpinner
        }
        // A failed stream must not leave the last picture of another channel behind.
        Rectangle {
            anchors.fill: parent
            color: Theme.background
            visible: root.controller.noSignal
        }
        NosignalWidget {
            id: noSignalPicture
            objectName: "noSignal"
            anchors.centerIn: parent
            width: Math.min(parent.width * 0.4, Theme.noSignalMaxWidth)
            height: width * 0.6
            visible: root.controller.noSignal
        }
        // Why there is no signal, in the viewer's words; the provider's status for support.
        Column {
            anchors.top: noSignalPicture.bottom
            anchors.topMargin: Theme.spaceM
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width * 0.8, Theme.noSignalMaxWidth * 1.6)
            spacing: Theme.spaceXs
            visible: root.controller.noSignal && root.controller.failureTextId !== ""
            Text {
                objectName: "failureReason"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                text: root.controller.failureTextId !== "" ? qsTrId(root.controller.failureTextId) : ""
                color: Theme.textPrimary
                font.pixelSize: root.controller.isPreview ? Theme.fontSizeM : Theme.fontSizeL
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: root.controller.failureStatus > 0
                text: "HTTP " + root.controller.failureStatus
                color: Theme.textMuted
                font.pixelSize: Theme.fontSizeS
            }
        }
        Text {
            objectName: "reconnecting"
            anchors.top: parent.verticalCenter
            anchors.topMargin: Theme.spinnerSize / 2 + Theme.spaceM
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.controller.reconnectAttempt > 0 && !root.controller.noSignal
            text: qsTrId("playback_reconnecting").replace("@attempt", root.controller.reconnectAttempt)
                                                 .replace("@total", root.controller.reconnectTotal)
            color: Theme.textPrimary
            font.pixelSize: Theme.fontSizeM
            style: Text.Outline
            styleColor: Theme.background
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    MouseArea {
        id: pointer
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: root.controller.isPreview ? Qt.NoButton : Qt.LeftButton
        cursorShape: root.controller.controlsVisible || root.controller.isPreview ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: root.controller.onHover()
        onExited: root.controller.hideControls()
        onClicked: root.controller.onHover()
        onPressed: (mouse) => {
            if (root.controller.isPictureMode && root.Window.window)
                root.Window.window.startSystemMove()
        }
    }

    Column {
        id: bars
        anchors.fill: parent
        visible: root.barsShown

        Rectangle {
            id: topBar
            width: parent.width
            height: Theme.playerTopBarHeight
            color: Theme.scrimMedium
            BackBtn {
                objectName: "backButton"
                Accessible.description: root.controller.title
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceM
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.controller.goBack()
            }
            Text {
                anchors.centerIn: parent
                width: parent.width - Theme.playerTopBarReserve
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                text: root.controller.title
                color: Theme.textPrimary
                font: AppFonts.headlineSmall
            }
            TimeCounter {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceXl
                anchors.verticalCenter: parent.verticalCenter
                pattern: root.controller.appShell.clockPattern
            }
        }

        Item {
            id: middleBar
            width: parent.width
            height: parent.height - topBar.height - bottomBar.height

            Column {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spaceXl
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceM
                width: Theme.volumeColumnWidth
                spacing: Theme.spaceXs
                BarButton {
                    objectName: "volumeUpButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconName: "volume_up.svg"
                    label: qsTrId("volume_up")
                    onClicked: root.controller.volumeUp()
                }
                Slider {
                    anchors.horizontalCenter: parent.horizontalCenter
                    orientation: Qt.Vertical
                    height: Theme.volumeSliderHeight
                    from: 0
                    to: 1
                    value: root.engine ? root.engine.volume / 200 : 0
                    focusPolicy: Qt.NoFocus
                    Accessible.name: qsTrId("volume")
                    onMoved: root.controller.setVolumeFraction(value)
                    palette.dark: Theme.accent
                }
                BarButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    iconName: "volume_down.svg"
                    label: qsTrId("volume_down")
                    onClicked: root.controller.volumeDown()
                }
            }
            BarButton {
                id: pipInButton
                objectName: "pipInButton"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spaceXl
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.spaceM
                iconName: "pip_in.svg"
                label: qsTrId("picture_in_picture")
                iconSize: Theme.icon3xl
                KeyNavigation.left: fullScreenButton
                onClicked: root.controller.setPictureMode(true)
            }
        }

        Rectangle {
            id: bottomBar
            width: parent.width
            height: bottomColumn.implicitHeight + Theme.spaceXl
            color: Theme.scrimMedium

            Column {
                id: bottomColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spaceM
                spacing: Theme.spaceS

                // Channel and programme information.
                Row {
                    visible: root.controller.isChannel || root.controller.isProgram
                    spacing: Theme.spaceMl
                    NetworkPicture {
                        width: Theme.playerThumbSize
                        height: Theme.playerThumbSize
                        source: root.controller.channelIcon
                        fillMode: Image.PreserveAspectFit
                    }
                    Column {
                        spacing: Theme.spaceXs
                        width: bottomColumn.width - Theme.playerThumbSize - Theme.spaceXl
                        Text {
                            width: parent.width
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            text: root.controller.channelTitle
                            color: Theme.textPrimary
                            font: AppFonts.titleLarge
                        }
                        Item {
                            width: parent.width
                            height: Theme.playerTitleHeight
                            ProgramInfo {
                                anchors.left: parent.left
                                program: root.controller.currentProgram
                            }
                            ProgramInfo {
                                anchors.right: parent.right
                                program: root.controller.nextProgram
                                isLeft: false
                            }
                        }
                    }
                }

                Slider {
                    id: seekBar
                    width: parent.width
                    height: Theme.seekBarHeight
                    visible: !root.controller.isChannel
                    from: 0
                    to: Math.max(1, root.engine ? root.engine.durationMs : 1)
                    value: root.engine ? root.engine.positionMs : 0
                    focusPolicy: Qt.NoFocus
                    // What plays, along its length.
                    Accessible.name: root.Accessible.name
                    onMoved: if (root.engine) root.engine.seekMs(value)
                }

                // Position and length, or the live mark and the programme's progress.
                Item {
                    width: parent.width
                    height: Theme.playerTitleHeight
                    readonly property var program: root.controller.currentProgram
                    readonly property bool onAir: program.onAir === true
                    Row {
                        visible: !root.controller.isChannel
                        anchors.fill: parent
                        Text {
                            width: parent.width / 2
                            text: UtilBridge.getTimeStrFromSeconds(Math.floor((root.engine ? root.engine.positionMs : 0) / 1000))
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontSizeXl
                        }
                        Text {
                            width: parent.width / 2
                            horizontalAlignment: Text.AlignRight
                            text: UtilBridge.getTimeStrFromSeconds(Math.floor((root.engine ? root.engine.durationMs : 0) / 1000))
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontSizeXl
                        }
                    }
                    Row {
                        visible: root.controller.isChannel && parent.program.title === undefined
                        anchors.fill: parent
                        spacing: Theme.spaceM
                        LiveMarkWidget { id: liveMark; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            id: resolution
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.controller.resolution
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontSizeMl
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            // Not from its own x: a row laid out from the right places it after
                            // knowing its width.
                            width: parent.width - liveMark.width - resolution.width - 2 * parent.spacing
                            height: Theme.barHeight
                            color: Theme.textPrimary
                        }
                    }
                    Item {
                        id: programBar
                        visible: root.controller.isChannel && parent.program.title !== undefined
                        anchors.fill: parent
                        readonly property real elapsed: parent.onAir
                            ? (root.controller.nowSeconds - parent.program.startSeconds)
                              / Math.max(1, parent.program.stopSeconds - parent.program.startSeconds)
                            : 1
                        Rectangle {
                            width: parent.width
                            height: Theme.barHeight
                            color: Theme.track
                        }
                        Rectangle {
                            width: parent.width * Math.min(1, Math.max(0, programBar.elapsed))
                            height: Theme.barHeight
                            color: Theme.textPrimary
                        }
                        Text {
                            visible: parent.parent.onAir
                            y: Theme.spaceS
                            text: parent.parent.program.start ?? ""
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontSizeS
                        }
                        Text {
                            visible: parent.parent.onAir
                            y: Theme.spaceS
                            anchors.right: parent.right
                            text: parent.parent.program.stop ?? ""
                            color: Theme.textPrimary
                            font.pixelSize: Theme.fontSizeS
                        }
                    }
                }

                Item {
                    width: parent.width
                    height: Theme.playerButtonRowHeight
                    Row {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        BarButton {
                            id: audioButton
                            objectName: "audioTrackButton"
                            iconName: "audiotrack.svg"
                            label: qsTrId("audio_track")
                            iconSize: Theme.iconL
                            KeyNavigation.right: subtitleButton
                            onClicked: root.controller.setAudioTrack()
                        }
                        BarButton {
                            id: subtitleButton
                            objectName: "subtitleButton"
                            iconName: "subtitle.svg"
                            label: qsTrId("subtitle")
                            iconSize: Theme.iconL
                            KeyNavigation.left: audioButton
                            KeyNavigation.right: previousButton
                            onClicked: root.controller.setSubtitle()
                        }
                    }
                    Row {
                        anchors.centerIn: parent
                        BarButton {
                            id: previousButton
                            objectName: "previousButton"
                            iconName: "skip_previous.svg"
                            label: qsTrId("previous")
                            KeyNavigation.left: subtitleButton
                            KeyNavigation.right: rewindButton
                            onClicked: root.controller.onSkip(false)
                        }
                        BarButton {
                            id: rewindButton
                            iconName: "fast_rewind.svg"
                            label: qsTrId("rewind")
                            KeyNavigation.left: previousButton
                            KeyNavigation.right: playButton
                            onClicked: root.controller.seekPreview()
                        }
                        BarButton {
                            id: playButton
                            objectName: "playButton"
                            iconName: root.controller.isPaused ? "play.svg" : "pause.svg"
                            label: root.controller.isPaused ? qsTrId("play") : qsTrId("pause")
                            KeyNavigation.left: rewindButton
                            KeyNavigation.right: forwardButton
                            KeyNavigation.down: root.controller.isEpisode ? episodesButton : null
                            onClicked: root.controller.playOrPause()
                        }
                        BarButton {
                            id: forwardButton
                            iconName: "fast_forward.svg"
                            label: qsTrId("fast_forward")
                            KeyNavigation.left: playButton
                            KeyNavigation.right: nextButton
                            onClicked: root.controller.seekForward()
                        }
                        BarButton {
                            id: nextButton
                            objectName: "nextButton"
                            iconName: "skip_next.svg"
                            label: qsTrId("next")
                            KeyNavigation.left: forwardButton
                            KeyNavigation.right: loopButton
                            onClicked: root.controller.onSkip(true)
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        BarButton {
                            id: loopButton
                            iconName: root.controller.isLoop ? "exit_loop.svg" : "loop.svg"
                            label: qsTrId("loop")
                            Accessible.checkable: true
                            Accessible.checked: root.controller.isLoop
                            iconSize: Theme.iconL
                            KeyNavigation.left: nextButton
                            KeyNavigation.right: settingsButton
                            onClicked: root.controller.toggleLoop()
                        }
                        BarButton {
                            id: settingsButton
                            objectName: "settingsButton"
                            iconName: "settings.svg"
                            label: qsTrId("settings")
                            iconSize: Theme.iconL
                            KeyNavigation.left: loopButton
                            KeyNavigation.right: fullScreenButton
                            onClicked: root.controller.sidePanelOpen = true
                        }
                        BarButton {
                            id: fullScreenButton
                            iconName: root.surface.fullScreen ? "fullscreen_exit.svg" : "fullscreen.svg"
                            label: qsTrId("full_screen")
                            Accessible.checkable: true
                            Accessible.checked: root.surface.fullScreen
                            iconSize: Theme.icon3xl
                            KeyNavigation.left: settingsButton
                            KeyNavigation.right: pipInButton
                            onClicked: root.surface.fullScreen = !root.surface.fullScreen
                        }
                    }
                }

                // The episode strip of the season.
                BarButton {
                    id: episodesButton
                    objectName: "episodesButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.controller.isEpisode
                    iconName: "arrow_down.svg"
                    // The strip of the season's episodes.
                    label: qsTrId("season")
                    iconSize: Theme.iconL
                    KeyNavigation.up: playButton
                    onClicked: root.controller.selectEpisode()
                }
            }
        }
    }

    // Picture-in-picture: the way back.
    BarButton {
        id: pipOutButton
        objectName: "pipOutButton"
        x: Theme.spaceS
        y: Theme.spaceS
        visible: root.controller.isPictureMode && root.controller.controlsVisible
        iconName: "pip_out.svg"
        // Pressed, the picture leaves its corner.
        label: qsTrId("picture_in_picture")
        Accessible.checkable: true
        Accessible.checked: true
        iconSize: Theme.iconL
        onClicked: root.controller.setPictureMode(false)
    }

    PlayerSidePanel {
        id: sidePanel
        controller: root.controller
        anchors.verticalCenter: parent.verticalCenter
        x: root.controller.sidePanelOpen ? root.width - width : root.width
        visible: x < root.width
        Behavior on x { NumberAnimation { duration: Theme.durationMedium } }
    }

    Popup {
        id: episodeSheet
        objectName: "episodeSheet"
        parent: Overlay.overlay
        x: 0
        y: parent ? parent.height - height : 0
        width: parent ? parent.width : 0
        height: strip.item ? strip.item.height : Theme.episodeStripHeight
        modal: true
        focus: true
        padding: 0
        visible: root.controller.episodeStripOpen
        closePolicy: Popup.CloseOnPressOutside
        // The strip is made on each opening, so it starts on the episode selected then.
        onAboutToShow: strip.setSource("qrc:/Vexora/PlayerEpisodeList.qml",
                                       { appShell: root.controller.appShell, currentEpisodeId: root.controller.contentId })
        onClosed: {
            strip.source = ""
            root.controller.onEpisodeChosen(-1)
            root.forceActiveFocus()
        }
        background: Item {}
        onOpened: if (strip.item) strip.item.forceActiveFocus()
        contentItem: Loader {
            id: strip
            focus: true
            Accessible.role: Accessible.Dialog
            Accessible.name: qsTrId("season")
            Accessible.description: root.controller.title
            onLoaded: item.forceActiveFocus()
        }
        Connections {
            target: strip.item
            ignoreUnknownSignals: true
            function onReported(index) { root.controller.onEpisodeChosen(index) }
        }
    }

    Popup {
        id: trackDialog
        objectName: "trackDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        focus: true
        visible: root.controller.trackDialogOpen
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onClosed: {
            root.controller.closeTrackDialog()
            root.forceActiveFocus()
        }
        width: Theme.playerMessageWidth
        height: root.controller.trackDialogHeight
        padding: Theme.spaceL
        background: Rectangle {
            radius: Theme.radiusL
            color: Theme.panel
        }
        contentItem: Column {
            spacing: Theme.spaceM
            Accessible.role: Accessible.Dialog
            Accessible.name: root.controller.trackDialogTitle
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.controller.trackDialogTitle
                color: Theme.textPrimary
                font: AppFonts.titleLarge
            }
            SetSubtitleWidget {
                title: root.controller.trackDialogTitle
                width: parent.width
                height: parent.height - Theme.space4xl
                tracks: root.controller.trackChoices
                focus: true
                onChosen: (index) => root.controller.chooseTrack(index)
                onCancelled: root.controller.closeTrackDialog()
            }
        }
    }
}
